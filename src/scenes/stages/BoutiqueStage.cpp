#include "core/SceneControl.h"
#include "scenes/people/People.h"
#include "scenes/stages/Stages.h"

namespace game {

void addBoutiqueStage(GameObject& stage, SceneControl& hub) {
    constexpr float kHeight = People::kAvatarHeight;
    hub.pointPlayerButik = stage.addChild("PointPlayerButik");
    hub.light_boutique = addStageLight(stage, "BoutiqueLight");
    hub.camera_boutique = addStageCamera(stage, "BoutiqueCamera",
                                         {.eye = Vec3{0, 0.7f, 2.4f} * kHeight,
                                          .target = kUp * 0.52f * kHeight,
                                          .shift = {-0.25f, 0},
                                          .background = Color::hex(0xD9C3C9)});
}

} // namespace game
