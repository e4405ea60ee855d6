#pragma once

#include "scenes/people/Body.h"

namespace game {

// clang-format off
enum class Hairstyle {
    tousled, buzz, quiff, spiky, curls, parted, topKnot, shaggy, mohawk, mop, receding,
    bob, straight, bun, pigtails, pixie, afro, braid, twinBuns, wavy, ponytail,
};
// clang-format on

enum class Beard { full, trimmed, goatee, moustache, chinStrap, bushy };

// What is worn on top of the hair and presses it to the head.
enum class Pressure { none, headband, hat };

void sculptHair(Sculpt& sculpt, const Body& body, Hairstyle style, Color color, Pressure pressure);
void sculptBeard(Sculpt& sculpt, const Body& body, Beard beard, Color color);

} // namespace game
