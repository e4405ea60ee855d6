/*
 * Sets up the boutique's room, the player's place in it, a light and a camera, and hands the last
 * three to the hub. The camera's distances are multiples of the avatar's height, so the framing
 * survives a change of it.
 */
#include "core/SceneControl.h"
#include "scenes/people/People.h"
#include "scenes/stages/Stages.h"

namespace game {

void addBoutiqueStage(GameObject& stage, SceneControl& hub) {
    constexpr float kHeight = People::kAvatarHeight;
    addFixture("boutiqueRoom", stage);
    hub.pointPlayerButik = stage.addChild("PointPlayerButik");
    hub.light_boutique = addStageLight(stage, "BoutiqueLight");
    hub.camera_boutique = addStageCamera(
        stage, "BoutiqueCamera",
        {.eye = Vec3{0, 0.78f, 2.65f} * kHeight, .target = kUp * 0.54f * kHeight, .background = Color::hex(0xD9C3C9)});
    lightAsIndoors(*hub.camera_boutique);
}

} // namespace game
