#include "core/SceneControl.h"
#include "scenes/effects/Effects.h"
#include "scenes/people/People.h"
#include "scenes/stages/Stages.h"

namespace game {

void addConversationStage(GameObject& stage, SceneControl& hub) {
    constexpr float kHeight = People::kAvatarHeight;
    constexpr float kHalfGap = 0.35f * kHeight;
    // The two face each other, turned a little towards the camera.
    constexpr float kTurn = 65;

    // It stands in the open, and the sun shines from the south.
    stage.setLocalEuler({0, 180, 0});

    hub.point_dialog_player = stage.addChild("PointDialogPlayer");
    hub.point_dialog_player->setLocalPosition(kRight * kHalfGap);
    hub.point_dialog_player->setLocalEuler({0, -kTurn, 0});

    hub.point_dialog_human = stage.addChild("PointDialogHuman");
    hub.point_dialog_human->setLocalPosition(-kRight * kHalfGap);
    hub.point_dialog_human->setLocalEuler({0, kTurn, 0});
    hub.point_dialog_human->setLocalScale(kOne * (kHeight / People::kCrowdHeight));
    Effects::addConversationEffects(*hub.point_dialog_human);

    hub.camera_dialog = addStageCamera(stage, "ConversationCamera",
                                       {.eye = Vec3{0, 0.85f, 2.2f} * kHeight,
                                        .target = kUp * 0.7f * kHeight,
                                        .shift = {0, 0.2f},
                                        .background = Color::hex(0xB9C7DE)});
}

} // namespace game
