#pragma once

#include <string_view>

// Which keys are held, by their SDL names: "Left", "W".
namespace platform::Keyboard {

bool isDown(std::string_view key);

void setDown(std::string_view key, bool down);
void releaseAll();

} // namespace platform::Keyboard
