#pragma once

#include "data/Prelude.h"

namespace platform {
class BuiltInAds;
}

namespace game {

// The screen on which the built-in network's advertisements show: "AdCard", over every other screen. They advertise
// the city's own businesses.
void addAdCard(GameObject& parent, BuiltInAds& network);

} // namespace game
