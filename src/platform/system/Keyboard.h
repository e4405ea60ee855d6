#pragma once

#include <string>
#include <string_view>

// Which keys are held, by their SDL names: "Left", "W".
namespace platform::Keyboard {

bool isKeyName(const std::string& name);
bool isDown(std::string_view key);

// While a text field has the focus, a pressed key is that field's and does not count as held.
void press(std::string_view key);
void release(std::string_view key);
void releaseAll();

} // namespace platform::Keyboard
