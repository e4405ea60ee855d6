#pragma once

#include "player/Player.h"

namespace game {

// A stretch of play that is timed. It begins in a saved game without the tutorial.
struct Take {
    std::string name;
    // Not timed.
    std::function<void(Player&)> prepare;
    // It includes the tap that opens a screen, so that what is built at first sight counts.
    std::function<void(Player&)> play;
};

std::vector<Take> allTakes();

// From the main menu to the saved game in which the takes begin.
void beginFreePlay(Player& player);
// Along the busiest street and back.
void stroll(Player& player);

} // namespace game
