/*
 * Closes a place's action list, resetting the progress slider and forgetting the running action
 * and the building.
 */
#include "panels/Panel_Actions.h"

#include "core/GameUI.h"
#include "core/SceneControl.h"
#include "data/PlayerData.h"
#include "platform/ui/Slider.h"

namespace game {

void Panel_Actions::closePanelAction() {
    gameUI().progressSlider->setValue(0);
    hub().clearAction();
    hide();
    playerData().currentBuild = nullptr;
}

} // namespace game
