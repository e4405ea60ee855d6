#include "core/SceneControl.h"
#include "platform/physics/Collider.h"
#include "scenes/district/StreetPlan.h"
#include "scenes/stages/Stages.h"

namespace game {
namespace {

constexpr Vec3 kCarSize{1.9f, 2, 4.6f};
constexpr float kFacingWest = -90;

// Blocks the avatar while a car stands on the spot.
class ParkingBay final : public Component {
public:
    explicit ParkingBay(BoxCollider& body) : body_(body) {}

    void onUpdate() override { body_->setEnabled(object().childCount() > 0); }

private:
    Ref<BoxCollider> body_;
};

} // namespace

void addParkingSpots(SceneControl& hub) {
    hub.pointParking = hub.object().addChild("Parking");
    for (const float bay : {0.0f, -1.0f, 1.0f}) {
        GameObject& spot = hub.pointParking->addChild("CarPoint");
        spot.setLocalPosition(kRight * (bay * StreetPlan::kOwnCarBay));
        spot.setLocalEuler({0, kFacingWest, 0});
        BoxCollider& body = spot.add<BoxCollider>();
        body.size = kCarSize;
        body.center = kUp * (kCarSize.y / 2);
        spot.add<ParkingBay>(body);
        hub.list_carPoints.emplace_back(spot);
    }
}

} // namespace game
