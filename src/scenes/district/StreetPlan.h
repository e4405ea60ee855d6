#pragma once

#include "data/Prelude.h"
#include "platform/base/Math.h"

namespace game {

// A rectangle of ground, in world x and z.
struct Area {
    Vec2 min;
    Vec2 max;

    Vec2 size() const { return max - min; }
    Vec3 centre() const { return {(min.x + max.x) / 2, 0, (min.y + max.y) / 2}; }
};

// The town's grid. Streets run from west to east and are counted from the railway in the south. North of each lie three
// blocks of lots, parted by avenues; pavements are at height 0.
namespace StreetPlan {

inline constexpr int kStreets = 5;
inline constexpr int kBlocks = 3;

inline constexpr float kHalfRoad = 4;
// Before the shop fronts, and on the other sides of a block.
inline constexpr float kFrontPavement = 6;
inline constexpr float kPavement = 3;
inline constexpr float kPromenade = 8;
inline constexpr float kBlockWidth = 56;
inline constexpr float kLotDepth = 20;

inline constexpr float kStreetPitch = 2 * kHalfRoad + kFrontPavement + kLotDepth + kPavement;
inline constexpr float kAvenuePitch = 2 * kHalfRoad + 2 * kPavement + kBlockWidth;

// The middle of a road. Avenue n lies west of block n.
constexpr float streetZ(int street) {
    return static_cast<float>(street) * kStreetPitch;
}
constexpr float avenueX(int avenue) {
    return (static_cast<float>(avenue) - kBlocks / 2.0f) * kAvenuePitch;
}

// The line of a street's fronts, and where a block's lots begin.
constexpr float frontZ(int street) {
    return streetZ(street) + kHalfRoad + kFrontPavement;
}
constexpr float blockWest(int block) {
    return avenueX(block) + kHalfRoad + kPavement;
}

// Where the crowd walks along a street: between the trees and the shop displays.
constexpr float walkLineZ(int street) {
    return frontZ(street) - 4;
}

// A block with the pavements around it.
constexpr Area islandOf(int street, int block) {
    return {{avenueX(block) + kHalfRoad, streetZ(street) + kHalfRoad},
            {avenueX(block + 1) - kHalfRoad, streetZ(street + 1) - kHalfRoad}};
}

// The streets and their pavements.
inline constexpr Area kTown{{avenueX(0) - kHalfRoad - kPavement, -kHalfRoad - kPromenade},
                            {avenueX(kBlocks) + kHalfRoad + kPavement, frontZ(kStreets - 1)}};

// The north-east corner of the last street's lots, some of which have forecourts.
inline constexpr Vec2 kBackOfTown{kTown.max.x, kTown.max.y + kLotDepth};

// Where the train stops, and the crossing that leads from there into town.
inline constexpr float kStationX = -7;

// From the edge of the road to the middle of a parked car.
inline constexpr float kParkingLine = 1.15f;
// The player's own cars park in a row of three at the kerb before a building, this far apart.
inline constexpr float kOwnCarBay = 5.6f;

} // namespace StreetPlan
} // namespace game
