/*
 * Brings the run up, saves it when the application is paused, loses focus or quits, and starts the
 * tutorial. onCreate() prepares preferences, advertisements and item data; onStart() then chooses
 * the first scene and sets the clock going. Two preferences are kept apart: "firstLaunchGame"
 * records that the first run was greeted, "firstLaunch" that there is a character to continue
 * with.
 */
#include "core/SceneControl.h"

#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/LoadManager.h"
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "data/DefaultsData.h"
#include "data/PlayerData.h"
#include "data/SaveController.h"
#include "platform/storage/Preferences.h"
#include "services/AdsManager.h"
#include "services/AnalyticsManager.h"
#include "tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float kFirstSoundLevel = 0.5f;

Ref<SceneControl> instance;

void greetFirstRun() {
    Preferences::setInt("District", 1);
    Preferences::setFloat("soundLevel", kFirstSoundLevel);
    Preferences::setInt("firstLaunchGame", 1);
    Preferences::save();
    AnalyticsManager::log("first_launch_game");
}

// The record is still that of a new game's first save, which is made before the tutorial starts.
bool missedTutorial(const PlayerData& player) {
    constexpr float kFirstMinutes = 5;
    // On day 1 with task number 0, a clock 3 minutes past kFirstMorning counts as a missed
    // tutorial; at 6 minutes past it does not.
    const float minutesPlayed = player.timeValue - GameTime::kFirstMorning;
    return player.task_tutorial_number == 0 && player.day == 1 && minutesPlayed >= 0 && minutesPlayed <= kFirstMinutes;
}

} // namespace

SceneControl::SceneControl() {
    instance = this;
}

SceneControl* SceneControl::find() {
    return instance;
}

void SceneControl::onCreate() {
    camera_minimap_navigation->setActive(false);
    camera_minimap_game->setActive(false);
    if (Preferences::getInt("firstLaunchGame") == 0)
        greetFirstRun();
    adsManager->loadADS();
    sceneData->load_data_items();
}

void SceneControl::onStart() {
    // A save means that a game was begun, even when the preferences that say so were lost. Without this, the menu would
    // offer only a new character, whose first save would replace the game.
    if (Preferences::getInt("firstLaunch") == 0 && SaveController::hasSaveFile()) {
        logError("The preferences did not know of the saved game, which continues");
        Preferences::setInt("firstLaunch", 1);
        Preferences::save();
    }
    // Read after the repair above, so a game recognised by its save file opens the district rather
    // than the menu.
    const bool hasCharacter = Preferences::getInt("firstLaunch") != 0;
    gameUI->panel_Loading->setActive(true);
    loadManager->loadScene(hasCharacter ? LoadManager::kFirstDistrictScene : LoadManager::kMenuScene);
    update_visible_camera();
    // timer() schedules itself again, so this one call keeps the clock going.
    timer();
}

void SceneControl::onApplicationPause(bool paused) {
    if (paused && DefaultsData::gameLoaded)
        SaveAllData();
}

void SceneControl::onApplicationFocus(bool focused) {
    // Losing focus is treated as a pause; regaining it saves nothing.
    onApplicationPause(!focused);
}

void SceneControl::onApplicationQuit() {
    SaveAllData();
}

void SceneControl::SaveAllData() {
    if (hasAvatar())
        myPlayer->saveData();
}

Routine SceneControl::startTutorial(float wait, bool newGame) {
    co_await waitSeconds(wait);
    // Checked after the wait, not before it, since the avatar may have gone in the meantime.
    if (!hasAvatar())
        co_return;
    tutorialManager->fill_tutorial_char();
    if (newGame || missedTutorial(playerData()))
        tutorialManager->startTutorial();
    else
        tutorialManager->showTutorial(nullptr, true);
}

bool SceneControl::menuOpen() const {
    return modeGameScene == ModeGameScene::game_menu || modeGameScene == ModeGameScene::menu;
}

} // namespace game
