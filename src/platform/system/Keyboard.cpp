#include "platform/system/Keyboard.h"

#include <set>
#include <string>

namespace platform::Keyboard {
namespace {

std::set<std::string, std::less<>> heldKeys;

} // namespace

bool isDown(std::string_view key) {
    return heldKeys.contains(key);
}

void setDown(std::string_view key, bool down) {
    if (down)
        heldKeys.emplace(key);
    else
        heldKeys.erase(std::string(key));
}

void releaseAll() {
    heldKeys.clear();
}

} // namespace platform::Keyboard
