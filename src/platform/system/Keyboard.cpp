/*
 * Keeps the names of held keys in one set, which press() and release() update and isDown() reads.
 */
#include "platform/system/Keyboard.h"

#include "platform/ui/Interface.h"

#include <SDL_keyboard.h>

#include <set>
#include <string>

namespace platform::Keyboard {
namespace {

std::set<std::string, std::less<>> heldKeys;

} // namespace

bool isKeyName(const std::string& name) {
    // SDL's lookup ignores case, so the name must survive the round trip: "left" comes back as
    // "Left" and is refused.
    return !name.empty() && name == SDL_GetScancodeName(SDL_GetScancodeFromName(name.c_str()));
}

bool isDown(std::string_view key) {
    return heldKeys.contains(key);
}

void press(std::string_view key) {
    if (Interface::fieldHasFocus())
        Interface::pressKey(key);
    else
        heldKeys.emplace(key);
}

void release(std::string_view key) {
    // Erased whatever has the focus, so a key held since before a field took it does not stay
    // down.
    heldKeys.erase(std::string(key));
}

void releaseAll() {
    heldKeys.clear();
}

} // namespace platform::Keyboard
