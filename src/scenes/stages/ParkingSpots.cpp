#include "core/SceneControl.h"
#include "scenes/stages/Stages.h"

namespace game {

void addParkingSpots(SceneControl& hub) {
    // From the front of a building to the middle of a car at the kerb, and from one car to the next.
    constexpr float kToTheKerb = -7.15f;
    constexpr float kBay = 5.6f;
    constexpr float kFacingWest = -90;

    hub.pointParking = hub.object().addChild("Parking");
    for (const float along : {0.0f, -kBay, kBay}) {
        GameObject& spot = hub.pointParking->addChild("CarPoint");
        spot.setLocalPosition({along, 0, kToTheKerb});
        spot.setLocalEuler({0, kFacingWest, 0});
        hub.list_carPoints.emplace_back(spot);
    }
}

} // namespace game
