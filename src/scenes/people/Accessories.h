#pragma once

#include "scenes/people/Body.h"

namespace game {

// Each of these is made in several variants, numbered from 0.
enum class Accessory { glasses, watch, headphones, sunglasses, hat, earrings, choker, bracelet, fannyPack };

// The variants of a hat go round its shapes, each time in new colours.
inline constexpr int kHatShapes = 4;

int variantCount(Accessory accessory);
// A man carries his headphones round his neck, clear of his hat; a woman wears hers.
void sculptAccessory(Sculpt& sculpt, const Body& body, Accessory accessory, int variant);

// The groceries, hanging from the left hand.
void sculptBag(Sculpt& sculpt, const Body& body);
// In the space of the right hand's fingers.
void sculptPhone(Sculpt& sculpt);

} // namespace game
