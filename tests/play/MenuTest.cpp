/*
 * Plays through the main and pause menus: creating a hero, the sound settings, starting, leaving
 * and continuing a game, and the music and clicks. Tests tap and type as a player would, then
 * compare the screen with the stored preferences, the player's data and the audio sources. Volumes
 * follow the sound level from 0 to 1: a click plays at the full level and the music at a quarter
 * of it.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/DefaultsData.h"
#include "data/Records.h"
#include "platform/animation/Skeleton.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "support/PlayTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

class MenuTest : public PlayTest {
protected:
    // Presses the sound slider at its right end.
    void turnSoundUp() {
        const Rect slider = Interface::visibleRect(*game.find("SliderSound"));
        // One pixel inside the right edge, so that the press still lands on the slider.
        const Vec2 end(slider.max().x - 1, slider.center().y);
        Interface::pointerDown(0, end);
        Interface::pointerUp(0, end);
    }
};

TEST_F(MenuTest, BeginNeedsANameAndKeepsTheChoices) {
    EXPECT_EQ(game.textOf("button_Begin"), "Enter the name");
    game.tap("enteredName");
    game.type("x");
    EXPECT_EQ(game.textOf("button_Begin"), "Begin");
    Interface::pressKey("Backspace");
    EXPECT_TRUE(disabled("button_Begin"));
    // Blanks alone do not count as a name, so the button stays disabled.
    game.type("  ");
    EXPECT_EQ(game.textOf("button_Begin"), "Enter the name");
    EXPECT_TRUE(disabled("button_Begin"));
    Interface::pressKey("Backspace");
    Interface::pressKey("Backspace");
    // Markup in a name is shown as typed and not taken as formatting, here and later in the
    // tutorial's title.
    game.type("<b>Юля</b>");
    EXPECT_EQ(game.textOf("enteredName"), "<b>Юля</b>");

    EXPECT_TRUE(disabled("button_Skin_Left"));
    EXPECT_TRUE(game.find("focus_skin_1"));
    game.tap("button_skin_5");
    EXPECT_TRUE(disabled("button_Skin_Right"));
    // From the fifth and last skin one step left leads to the fourth, which is child 3 when its
    // name is read below.
    game.tap("button_Skin_Left");
    EXPECT_FALSE(disabled("button_Skin_Right"));
    game.tap("button_Gender_Right");
    EXPECT_TRUE(disabled("button_Gender_Right"));
    // The names are read while the menu's models still stand, because beginning the game leads to
    // another scene.
    const std::string head = GameObject::find("Head")->child(23)->name();
    const std::string skin = GameObject::find("Set_10")->findChild("Skin")->child(3)->name();

    game.tap("button_Begin");
    waitFor(hasAvatar);
    EXPECT_EQ(Preferences::getInt("gender"), 2);
    EXPECT_EQ(Preferences::getString("headId"), head);
    EXPECT_EQ(playerData().skinId, skin);
    // The tutorial's first line is titled with the name.
    waitFor([&] { return game.shows("<b>Юля</b>"); });
}

TEST_F(MenuTest, TheSoundFollowsTheSliderAndIsStoredOnClosing) {
    game.tap("panel_chooseHero/button_close");
    game.tap("button_Settings");
    turnSoundUp();
    EXPECT_FLOAT_EQ(sounds().Audio_backgroundMusic_1->volume(), 0.25f);
    // The slider is heard at once, but the stored level stays at its first 0.5 until the panel is
    // closed.
    EXPECT_FLOAT_EQ(Preferences::getFloat("soundLevel"), 0.5f);
    game.tap("panel_settings/button_close");
    EXPECT_FLOAT_EQ(Preferences::getFloat("soundLevel"), 1);
    EXPECT_FLOAT_EQ(sounds().Audio_click_1->volume(), 1) << "the closing click sounds at the new level";

    game.tap("button_Feedback");
    // Only the beginning is compared, because the version that follows may change.
    EXPECT_THAT(game.openedUrls,
                ElementsAre(StartsWith("mailto:support@vessandrix.example?subject=Game%3A%20Vessandrix&body=Hello.%20My"
                                       "%20feedback%20of%20the%20game%3A%0A%0A%0A%0A%0AVersion%20")));
}

TEST_F(MenuTest, TheFirstRunSetsTheDistrictAndTheSoundLevelOnlyOnce) {
    EXPECT_EQ(Preferences::getInt("firstLaunchGame"), 1);
    EXPECT_EQ(Preferences::getInt("District"), 1);
    EXPECT_FLOAT_EQ(Preferences::getFloat("soundLevel"), 0.5f);
    Preferences::setInt("District", 2);
    Preferences::setFloat("soundLevel", 0.8f);
    Preferences::save();
    // A second launch must find firstLaunchGame set and leave the player's own values alone. The
    // music then plays at a quarter of 0.8.
    relaunch();
    EXPECT_EQ(Preferences::getInt("District"), 2);
    EXPECT_FLOAT_EQ(Preferences::getFloat("soundLevel"), 0.8f);
    EXPECT_FLOAT_EQ(sounds().Audio_backgroundMusic_1->volume(), 0.2f);
}

TEST_F(MenuTest, ANewHeroinesLeaderboardIdDropsTheBlanksOfHerName) {
    game.tap("button_Gender_Right");
    game.tap("enteredName");
    game.type("Mary Ann");
    game.tap("button_Begin");
    waitFor(hasAvatar);
    // The blank inside the name is dropped, and a number from 100 to 999 is added.
    EXPECT_THAT(playerData().namePlayerID, MatchesRegex("MaryAnn_[1-9][0-9][0-9]"));
    EXPECT_EQ(playerData().points_charm, 5);

    const Skeleton& body = *avatar().object().get<Skeleton>();
    EXPECT_EQ(body.heaviness(), 0);
    playerData().weight = 70;
    // Setting the weight does not reshape the body by itself; this call carries it over to the
    // skeleton.
    avatar().updateVisualFatness();
    EXPECT_EQ(body.heaviness(), 50);
}

TEST_F(MenuTest, ThePauseMenusSliderSetsTheMusicAndTheClicksAndIsStoredOnClosing) {
    beginFreePlay();
    game.tap("Button_Pause");
    game.tap("button_Settings");
    turnSoundUp();
    EXPECT_FLOAT_EQ(sounds().Audio_backgroundMusic_1->volume(), 0.25f);
    EXPECT_FLOAT_EQ(sounds().Audio_click_1->volume(), 1);
    EXPECT_FLOAT_EQ(Preferences::getFloat("soundLevel"), 0.5f);
    game.tap("panel_settings/button_close");
    EXPECT_FLOAT_EQ(Preferences::getFloat("soundLevel"), 1);
    EXPECT_TRUE(game.find("button_Resume"));
}

TEST_F(MenuTest, ANewGameFromThePauseMenuSavesNothingButExitingDoes) {
    beginFreePlay();
    const double saved = playerData().balance;
    const auto leaveAndContinue = [&](std::initializer_list<const char*> taps) {
        // The extra unit exists only in memory, so the balance after continuing tells whether
        // leaving the game wrote a save.
        playerData().balance = saved + 1;
        for (const char* target : taps)
            game.tap(target);
        tapWhenReady("button_ContinueSaved");
        waitFor([] { return hasAvatar() && !Scenes::loading(); });
    };
    // "No" goes back to the pause menu, so the new game has to be asked for a second time before
    // "Yes" drops the unsaved unit.
    leaveAndContinue({"Button_Pause", "button_NewGame", "text=No", "button_NewGame", "text=Yes"});
    EXPECT_EQ(playerData().balance, saved);
    leaveAndContinue({"Button_Pause", "button_MainMenu"});
    EXPECT_EQ(playerData().balance, saved + 1);
}

TEST_F(MenuTest, AnUnreadableSaveIsToldInCharacterCreation) {
    constexpr std::string_view kNotice = "The saved game could not be read.";
    errorsAreFailures = false;
    EXPECT_FALSE(game.shows(kNotice));
    beginNewGame();
    const std::string save = Files::dataPath("player.fun");
    // The game quits before the file is damaged, so that no save written on the way out can
    // replace the damaged one.
    game.quit();
    Files::write(save, "damaged");
    game.restart();
    waitFor([&] { return game.shows(kNotice) && game.find("enteredName"); });
    EXPECT_FALSE(game.find("button_ContinueSaved"));
}

TEST_F(MenuTest, ContinuingWithoutASaveSaysSoInCharacterCreation) {
    game.tap("panel_chooseHero/button_close");
    game.tap("button_Continue");
    EXPECT_TRUE(game.shows("There is no saved game yet."));
    // A missing save and an unreadable one have different notices, and only the first may appear
    // here.
    EXPECT_FALSE(game.shows("could not be read"));
    EXPECT_TRUE(game.find("enteredName"));
    beginNewGame();
}

TEST_F(MenuTest, ANameWithTheMarkerStartsTheTestMode) {
    game.tap("enteredName");
    game.type(DefaultsData::testModeMarker);
    game.tap("button_Begin");
    waitFor(hasAvatar);
    EXPECT_EQ(playerData().balance, 100'000'000);
    for (const auto& [id, goals] : playerData().setsOfGoals)
        EXPECT_TRUE(goals->active) << id;

    // Goes back to the menu for an ordinary hero, whose 5000 shows that the test mode does not
    // carry over into the next game.
    gameUI().exitInMainMenu();
    game.wait(1);
    beginNewGame();
    EXPECT_EQ(playerData().balance, 5000);
}

TEST_F(MenuTest, TheMusicFadesOutAndIn) {
    AudioSource& music = *sounds().Audio_backgroundMusic_1;
    sounds().startRoutine(SoundManager::FadeOut(music, 2));
    waitFor([&] { return !music.playing(); }, 2);
    // Once the music has stopped, its volume is back at a quarter of the 0.5 level, ready for the
    // next start.
    EXPECT_FLOAT_EQ(music.volume(), 0.125f);

    sounds().startMusicGame();
    game.wait(0.5);
    EXPECT_TRUE(music.playing());
    EXPECT_NEAR(music.volume(), 0.04f, 0.01f);
    game.wait(5);
    EXPECT_FLOAT_EQ(music.volume(), 0.125f) << "the music rises to its share of the sound level, no further";

    music.stop();
    sounds().startMusicGame();
    game.wait(0.5);
    // The level changes while the fade is still rising, so the fade has to aim for the new share,
    // 0.8 / 4 = 0.2, and not for the one it began with.
    sounds().setMusicLevel(0.8f);
    game.wait(5);
    EXPECT_FLOAT_EQ(music.volume(), 0.2f) << "a level set during the fade holds";
}

TEST_F(MenuTest, AClickPlaysAtTheStoredLevelAndStartsAgainOnEachPress) {
    Preferences::setFloat("soundLevel", 0.3f);
    AudioSource& click = *sounds().Audio_click_1;
    game.tap("panel_chooseHero/button_close");
    EXPECT_FLOAT_EQ(click.volume(), 0.3f);
    game.wait(0.1);
    game.tap("button_Settings");
    game.wait(0.1);
    // By now 0.2 has passed since the first press. The check below shows that a click is over by
    // 0.2, so only a restart explains that it still plays.
    EXPECT_TRUE(click.playing()) << "the second press started the click again";
    game.wait(0.1);
    EXPECT_FALSE(click.playing());
}

TEST_F(MenuTest, TheMenusLinksAndClosingTheSettingsClick) {
    game.tap("panel_chooseHero/button_close");
    for (const char* button :
         {"button_Feedback", "button_Review", "button_OtherGames", "button_Settings", "panel_settings/button_close"}) {
        // Silencing the click first ensures that the sound found below comes from this button and
        // not from the one before.
        sounds().Audio_click_1->stop();
        game.tap(button);
        EXPECT_TRUE(sounds().Audio_click_1->playing()) << button;
    }
}

} // namespace
} // namespace game
