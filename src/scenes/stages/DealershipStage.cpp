#include "core/SceneControl.h"
#include "scenes/stages/Stages.h"

namespace game {

void addDealershipStage(GameObject& stage, SceneControl& hub) {
    // The hub shows the whole stage, and so its camera, while the player is in a dealership.
    hub.pointCarDealership = stage;
    stage.setActive(false);
    hub.pointChoosedCar = stage.addChild("PointChoosedCar");
    hub.pointChoosedCar->setLocalEuler({0, 35, 0});
    addStageLight(stage, "DealershipLight");
    addStageCamera(
        stage, "DealershipCamera",
        {.eye = {0, 3, 11}, .target = {0, 0.7f, 0}, .shift = {0, 0.25f}, .background = Color::hex(0xC2CBD9)});
}

} // namespace game
