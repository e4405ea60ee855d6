#pragma once

#include "core/Panel.h"
#include "data/Forward.h"

#include <array>

// What the screens that sell something have in common.
namespace game::Shopping {

// The lit stars of a five-star rating.
using Stars = std::array<Ref<GameObject>, 5>;
// Lights the first `count`; a count beyond them lights none.
void showStars(const Stars& stars, int count);

// "Sales +5, Intellect +1" for the sign "+".
std::string pointsText(const PointsTable& points, std::string_view sign);

// What is free can be had even in debt.
bool canAfford(double price);

// Labels a button that sells something for `price`: usable when `usable` and the price can be afforded. The button
// remembers the price, so that it goes unusable as soon as the balance no longer covers it, while its screen is open.
void labelOffer(Button& button, std::string text, double price, bool usable = true);
// Makes unusable every such button whose price the balance no longer covers; it never makes one usable again. The
// balance calls it whenever it changes, and the clock every minute.
void withdrawUnaffordableOffers();

// The firework over the door of a building that has just become the player's.
void celebrateAt(const BuildObject& building);

} // namespace game::Shopping
