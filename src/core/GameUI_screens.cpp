/*
 * Answers the HUD buttons that open and close whole screens. A screen that replaces the view sets
 * the hub's type_place, fills its panel and then refreshes camera and HUD; lighter panels skip
 * some of that. The player screen and the travel screen also slide the phone menu out, and
 * slideMenu keeps their type_place because it finds them active. close_panel leads back to the
 * main view.
 */
#include "core/GameUI.h"
#include "core/LoadManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/DataGame.h"
#include "data/PlayerData.h"
#include "panels/Panel_Humans.h"
#include "panels/Panel_Moving.h"
#include "panels/Panel_Navigation.h"
#include "panels/Panel_Offers_Ads.h"
#include "panels/Panel_PauseMenu.h"
#include "panels/Panel_PlayerMenu.h"
#include "platform/scene/Scenes.h"
#include "services/AdsManager.h"
#include "tutorial/TutorialManager.h"

namespace game {
namespace {

// A type other than car or taxi counts as metro.
TypePlace wayOfTravel(int type) {
    return type == GameUI::kTravelByCar    ? TypePlace::my_cars
           : type == GameUI::kTravelByTaxi ? TypePlace::taxi
                                           : TypePlace::metro;
}

} // namespace

void GameUI::open_MenuPause() {
    sounds().playClick();
    openPanel<Panel_PauseMenu>(*panel_PauseMenu).fill();
}

void GameUI::open_panel_playerMenu() {
    sounds().playClick();
    // During a conversation the click is heard but the player screen stays shut, so the dialog
    // view is kept.
    if (panel_CharactersDialog->activeSelf())
        return;
    hub().type_place = TypePlace::player_menu;
    openPanel<Panel_PlayerMenu>(*panel_PlayerMenu).fill();
    hub().update_visible_camera();
    updateVisibleUI();
    open_panel_mobile(true);
}

void GameUI::open_panel_moving(int type) {
    // Travel starts from a building, whose district is preselected below; without one nothing
    // happens, not even the click.
    if (!hasAvatar() || !playerData().currentBuild)
        return;
    sounds().playClick();
    const PlayerData& player = playerData();
    // In the hospital, health below kFullNeed refuses travel of every kind.
    if (isInside(typeBuilds::hospital) && player.health < PlayerData::kFullNeed) {
        remark("You need to be 100% cured.");
        return;
    }
    hub().type_place = wayOfTravel(type);
    if (type == kTravelByCar && player.cars.empty()) {
        remark("You don't have a car!");
        return;
    }

    const int district = player.currentBuild->numberDistrict;
    auto& travel = openPanel<Panel_Moving>(*panel_Moving);
    travel.selectionType = DataGame::kAllPlaces;
    travel.choose_district(district);
    if (type == kTravelByCar)
        travel.fill(district);
    travel.selectionAction(0);
    // panel_Moving is active by now, so this call hides the shops and opens none.
    showPanelPlace();
    hub().update_visible_camera();
    updateVisibleUI();
    open_panel_mobile(true);
}

void GameUI::action_openNavigation() {
    sounds().playClick();
    openPanel<Panel_Navigation>(*panel_Navigation).fill();
    updateVisibleUI_mobileMenu();
}

void GameUI::action_openPanelHumans() {
    sounds().playClick();
    openPanel<Panel_Humans>(*panel_Humans).fill();
    updateVisibleUI();
}

void GameUI::action_openOffersAds() {
    sounds().playClick();
    openPanel<Panel_Offers_Ads>(*panel_Offers_Ads).fill();
}

void GameUI::action_openPanelActualTasks() {
    sounds().playClick();
    if (panel_ActualTasks->activeSelf())
        panel_ActualTasks->setActive(false);
    else
        openPanelActualTasks();
}

void GameUI::actions_FullIndicators() {
    sounds().playClick();
    hub().adsManager->ShowRewardedAd(TypeAds::fullIndicators);
}

void GameUI::action_showCurrentTutorialTask() {
    sounds().playClick();
    hub().tutorialManager->showTutorial(nullptr, true);
}

void GameUI::action_closePopupInfo() {
    sounds().playClick();
    popup_Info->setActive(false);
}

void GameUI::close_darkLayerTutor() {
    if (const auto step = hub().tutorialManager->getTask(playerData().task_tutorial_number))
        hub().tutorialManager->editDarkEffect(step, true);
}

// Ends the tracking altogether: the target is forgotten and the arrow effect destroyed, not just
// the map hidden.
void GameUI::close_minimap() {
    avatar().tracking_buildObject = nullptr;
    hub().camera_minimap_game->setActive(false);
    sounds().playClick();
    sceneData().DestroyEffect(sceneData().effectArrowTrackingObj);
    panel_Minimap->setActive(false);
}

void GameUI::exitInMainMenu() {
    sounds().playClick();
    hub().SaveAllData();
    // What the avatar was doing is left with the game, so that the menu's clock does not race on.
    hub().clearAction();
    Scenes::load(LoadManager::kMenuScene);
}

void GameUI::close_panel(GameObject& panel_) {
    const bool playerScreen = &panel_ == panel_PlayerMenu.get();
    // The panel is switched off and type_place reset before showPanelPlace, which opens no shop
    // while panel_Moving is active or type_place is panel_menu. After travel is closed in a
    // supermarket, on the actions tab, the shelves thus reappear.
    panel_.setActive(false);
    hub().type_place = TypePlace::main;
    hub().update_visible_camera();
    showPanelPlace();
    updateVisibleUI();
    // The player screen hid the card of the door that the avatar still stands at.
    if (playerScreen && avatar().current_buildObject && avatar().mode_visible == modeVisiblePlayer::none)
        panel_BuildActions->setActive(true);
}

} // namespace game
