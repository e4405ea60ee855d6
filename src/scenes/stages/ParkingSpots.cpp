#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "scenes/district/Site.h"
#include "scenes/district/StreetPlan.h"
#include "scenes/stages/Stages.h"

#include <algorithm>

namespace game {
namespace {

constexpr Vec3 kCarSize{1.9f, 2, 4.6f};

// Blocks the avatar while a car stands on the spot.
class ParkingBay final : public Component {
public:
    explicit ParkingBay(BoxCollider& body) : body_(body) {}

    void onUpdate() override { body_->setEnabled(object().childCount() > 0); }

private:
    Ref<BoxCollider> body_;
};

// The bar of a place covers the kerb. While the player has a car there, the picture slides up to show it.
class KerbInSight final : public Component {
public:
    void onLateUpdate() override {
        constexpr float kLift = 0.64f;
        constexpr float kSlide = 0.025f;
        const auto taken = [](const GameObject* spot) { return spot->childCount() > 0; };
        const bool lifted = hasAvatar() && avatar().mode_visible == modeVisiblePlayer::insideInABuilding &&
                            std::ranges::any_of(object().childView(), taken);
        float& shift = hub().camera_main->get<Camera>()->lens.shift.y;
        shift += std::clamp((lifted ? kLift : 0) - shift, -kSlide, kSlide);
    }
};

} // namespace

void addParkingSpots(SceneControl& hub) {
    hub.pointParking = hub.object().addChild("Parking");
    hub.pointParking->add<KerbInSight>();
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
