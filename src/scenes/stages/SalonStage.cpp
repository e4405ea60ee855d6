#include "core/SceneControl.h"
#include "scenes/people/People.h"
#include "scenes/stages/Stages.h"

namespace game {

void addSalonStage(GameObject& stage, SceneControl& hub) {
    constexpr float kHeight = People::kAvatarHeight;
    hub.pointPlayerBarbershop = stage.addChild("PointPlayerBarbershop");
    hub.light_beauty_salon = addStageLight(stage, "SalonLight");
    hub.camera_beauty_salon = addStageCamera(stage, "SalonCamera",
                                             {.eye = Vec3{0.2f, 0.92f, 1} * kHeight,
                                              .target = kUp * 0.86f * kHeight,
                                              .shift = {-0.25f, 0},
                                              .background = Color::hex(0xBFD6D4)});
}

} // namespace game
