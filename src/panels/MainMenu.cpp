/*
 * Runs the menu scene: the pages, character creation and the step into the district. Choices of
 * gender and skin gather in the members, and updateSkin brings the models and arrows in line with
 * them. beginAction copies the result to the preferences and DefaultsData before loading, while
 * continueAction loads without touching either.
 */
#include "panels/MainMenu.h"

#include "core/GameUI.h"
#include "core/LoadManager.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/SaveController.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

// The heads that go with the five skins follow this many others.
constexpr int kHeadsBefore = 20;
constexpr float kNamePromptScale = 0.8f;

// Shows only the child of that number, counted from 1, and returns its name.
std::string showVariant(const GameObject& group, int number) {
    // Every child is visited, so the one shown before goes off. The number must lie between 1 and
    // the child count, since the last line reads that child unchecked.
    for (int index = 0; index < group.childCount(); ++index)
        group.child(index)->setActive(index + 1 == number);
    return group.child(number - 1)->name();
}

} // namespace

void MainMenu::onCreate() {
    if (GlobalFunctions::getTypeResolution() == GlobalFunctions::kTabletScreen)
        canvasScaler->referenceResolution = GameUI::kTabletResolution;
}

void MainMenu::onStart() {
    hub().modeGameScene = ModeGameScene::game_menu;
    gameUI().panel_Loading->setActive(false);
    gameUI().panel_Canvas->setActive(false);
    // Must precede the next line, which clears the flag: an unreadable save hides the group and
    // raises the notice once.
    group_savedGame->setActive(gameWasBegun() && !DefaultsData::saveUnreadable);
    notice_saveUnreadable->setActive(std::exchange(DefaultsData::saveUnreadable, false));
    // Chosen before the page is shown, because player_choosed depends on gender and the heads and
    // skins still need their first setting.
    choose_gender(sex::male);
    showPanel(Page::chooseHero);
    showStoredSoundLevel();
}

void MainMenu::showPanel(Page page) {
    // For chooseHero none of the shared pages matches, so this call switches all three off.
    MenuPanel::showPanel(page);
    panel_chooseHero->setActive(page == Page::chooseHero);
    player_choosed().setActive(page == Page::chooseHero);
    // Judges the name field at once, so "Begin" has the right label and state before anything is
    // typed.
    if (page == Page::chooseHero)
        changeNameAction();
}

void MainMenu::continueAction() {
    sounds().playClick();
    if (SaveController::hasSaveFile())
        return loadScene();
    // Nothing has been saved yet, so the way on is a new game.
    text_notice->setText(GlobalFunctions::locText("There is no saved game yet."));
    notice_saveUnreadable->setActive(true);
    showPanel(Page::chooseHero);
}

void MainMenu::newGameAction() {
    sounds().playClick();
    showPanel(gameWasBegun() ? Page::questionNewGame : Page::chooseHero);
}

void MainMenu::yesNewGameAction() {
    sounds().playClick();
    showPanel(Page::chooseHero);
}

void MainMenu::closeChooseHeroAction() {
    sounds().playClick();
    showPanel(Page::first);
}

void MainMenu::SetLevelSound() {
    // Changes the music while the slider moves; the level is stored only when the settings are
    // closed.
    sounds().setMusicLevel(SliderSound->value());
}

void MainMenu::closeSettingsAction() {
    // Stored first, so that the click already sounds at the level chosen.
    storeSoundLevel();
    sounds().playClick();
    showPanel(Page::first);
}

void MainMenu::choose_gender(sex chosen) {
    sounds().playSwipe();
    // Set before updateSkin runs, which works on the model that player_choosed picks by this
    // value. The skin number is kept, so the other model takes over the same one.
    gender = chosen;
    const bool male = gender == sex::male;
    gender_text->setText(male ? GlobalFunctions::colored(GlobalFunctions::locText("Male"), "yellow")
                              : GlobalFunctions::colored(GlobalFunctions::locText("Female"), "purple"));
    male_object->setActive(male);
    female_object->setActive(!male);
    button_Gender_Left->interactable = !male;
    button_Gender_Right->interactable = male;
    updateSkin();
}

void MainMenu::chooseSkinAction(int index) {
    sounds().playSwipe();
    // The arrows pass the neighbouring number, so 0 and 6 can arrive here and become 1 and 5.
    indexSkin = std::clamp(index, 1, kSkinCount);
    updateSkin();
}

void MainMenu::updateSkin() {
    // The matching head lies 20 places further on: skin 3 shows head 23, which is the child at
    // index 22. The returned names are what beginAction stores.
    headId = showVariant(*player_choosed().findChild("Head"), kHeadsBefore + indexSkin);
    skinId = showVariant(*player_choosed().findChild("Set_10/Skin"), indexSkin);
    for (int index = 0; index < kSkinCount; ++index)
        focus_skin[index]->setActive(index + 1 == indexSkin);
    button_Skin_Left->interactable = indexSkin > 1;
    button_Skin_Right->interactable = indexSkin < kSkinCount;
}

void MainMenu::changeNameAction() {
    using namespace GlobalFunctions;
    Text& label = *button_Begin->object().getInChildren<Text>();
    // A name of blanks alone would leave the hero nameless in every message.
    button_Begin->interactable = enteredName->text().find_first_not_of(" \t") != std::string::npos;
    label.setText(button_Begin->interactable
                      ? locText("Begin")
                      : getFormattedString(locText("Enter the name"), label.fontSize() * kNamePromptScale, "red"));
}

void MainMenu::beginAction() {
    sounds().playClick();
    Preferences::setInt("gender", static_cast<int>(gender));
    // This is what gameWasBegun tests, so from now on newGameAction asks before starting over.
    Preferences::setInt("firstLaunch", 1);
    Preferences::setString("headId", headId);
    Preferences::setString("skinId", skinId);
    Preferences::save();

    // Everything the district reads must be in place before loadScene, the last step.
    DefaultsData::testModeGame = false;
    DefaultsData::skinId = skinId;
    DefaultsData::headId = headId;
    DefaultsData::gender = gender;
    DefaultsData::namePlayerID_del.clear();
    DefaultsData::firstLaunchName = enteredName->text();
    DefaultsData::firstLaunchValue = 1;
    DefaultsData::firstLaunchGame = true;

    AnalyticsManager::log("new_game_load_scene");
    AnalyticsManager::log(gender == sex::female ? "choosed_character_female" : "choosed_character_male");
    loadScene();
}

void MainMenu::loadScene() {
    panel_chooseHero->setActive(false);
    // onStart switched the canvas off along with the loading panel, so both are turned on again.
    gameUI().panel_Canvas->setActive(true);
    gameUI().panel_Loading->setActive(true);
    hub().loadManager->loadScene(LoadManager::kFirstDistrictScene);
}

} // namespace game
