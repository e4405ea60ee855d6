#pragma once

#include "player/Player.h"

namespace game {

// One thing to spend money on, on the way through the goal lists.
struct Ambition {
    std::string name;
    // What the balance must hold.
    double price = 0;
    std::function<bool()> isFulfilled;
    // Whether everything but the money is there.
    std::function<bool()> isWithinReach = [] { return true; };
    std::function<void(Player&)> pursue;
};

// All that the lists after the tutorial call for, in the order in which to buy it. The district must be loaded.
std::vector<Ambition> ambitionsOfALife();

} // namespace game
