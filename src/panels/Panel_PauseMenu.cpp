/*
 * Handles the in-game menu: its pages, the sound level and the way out to a new game. fill() and
 * closePanel() switch modeGameScene to the menu and back.
 */
#include "panels/Panel_PauseMenu.h"

#include "core/GameUI.h"
#include "core/LoadManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Slider.h"

namespace game {

void Panel_PauseMenu::fill() {
    hub().modeGameScene = ModeGameScene::game_menu;
    showStoredSoundLevel();
    showPanel(Page::first);
}

void Panel_PauseMenu::closePanel() {
    sounds().playClick();
    hub().modeGameScene = ModeGameScene::game;
    hide();
}

void Panel_PauseMenu::newGameAction() {
    sounds().playClick();
    // Asks first; yesNewGameAction() does the dropping.
    if (gameWasBegun())
        showPanel(Page::questionNewGame);
}

void Panel_PauseMenu::yesNewGameAction() {
    sounds().playClick();
    hide();
    // The loading screen goes up before the scene change is requested.
    gameUI().panel_Loading->setActive(true);
    hub().light_sun->setActive(false);
    hub().modeGameScene = ModeGameScene::game_menu;
    // The dropped game takes its action along, as on leaving for the main menu.
    hub().clearAction();
    hub().loadManager->loadScene(LoadManager::kMenuScene);
    // The avatar is destroyed explicitly, and last, after clearAction() has dealt with the running
    // action.
    if (hasAvatar())
        avatar().object().destroy();
}

// One slider governs both the music and the click sound.
void Panel_PauseMenu::SetLevelSound() {
    sounds().setMusicLevel(SliderSound->value());
    sounds().Audio_click_1->setVolume(SliderSound->value());
}

void Panel_PauseMenu::closeSettingsAction() {
    sounds().playClick();
    showPanel(Page::first);
    storeSoundLevel();
    SetLevelSound();
}

} // namespace game
