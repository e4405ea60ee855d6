#pragma once

#include "scenes/district/Site.h"

// The pieces of work that make up the district scene.
namespace game {

class LocationManager;

// "Roads": roads, pavements, kerbs and crossings.
void addStreets(Site& site);
// "RoadForHumans": the points that the crowd walks between, and the usher who keeps the avatar's street busy.
void addWalkPoints();
// "LocationBuildings", the scenery lots and the back yards.
void addLots(Site& site, const std::vector<Lot>& lots);
// Lamps, trees, benches and parked cars.
void addStreetFurniture(Site& site, const std::vector<Lot>& lots);
// The walls around the town, and what is seen beyond them.
void addSurroundings(Site& site);
// What the map cameras see.
void addTownPlan(const std::vector<Lot>& lots);
// The track, the platform, the train and its ride.
void addRailway(Site& site, LocationManager& manager);

} // namespace game
