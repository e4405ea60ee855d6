/*
 * Furnishes the salon stage with its room, a standing point for the avatar, a light and a camera,
 * and hands the last three to the hub.
 */
#include "core/SceneControl.h"
#include "scenes/people/People.h"
#include "scenes/stages/Stages.h"

namespace game {

void addSalonStage(GameObject& stage, SceneControl& hub) {
    constexpr float kHeight = People::kAvatarHeight;
    addFixture("salonRoom", stage);
    hub.pointPlayerBarbershop = stage.addChild("PointPlayerBarbershop");
    hub.light_beauty_salon = addStageLight(stage, "SalonLight");
    // Eye and target are multiples of the avatar's height, so the framing holds if that height
    // changes.
    hub.camera_beauty_salon = addStageCamera(stage, "SalonCamera",
                                             {.eye = Vec3{0.06f, 0.9f, 1.2f} * kHeight,
                                              .target = kUp * 0.85f * kHeight,
                                              .background = Color::hex(0xBFD6D4)});
    lightAsIndoors(*hub.camera_beauty_salon);
}

} // namespace game
