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

// "420$"
std::string priceText(double price);
// "Sales +5, Intellect +1" for the sign "+".
std::string pointsText(const PointsTable& points, std::string_view sign);

// What is free can be had even in debt.
bool canAfford(double price);

// A goal counter of the player's record for each of the five districts.
using DistrictCounters = std::array<int PlayerData::*, 5>;
// Any other district number counts nowhere.
void countInDistrict(const DistrictCounters& counters, int numberDistrict);

// The firework over the door of a building that has just become the player's.
void celebrateAt(const BuildObject& building);

} // namespace game::Shopping
