/*
 * Checks what a saved game keeps by ending the program in different ways and launching it again.
 * The tests change the player's record or the files on disk, restart, and compare the loaded
 * record with what was there before. They tell a regular quit, a kill and a stay in the main menu
 * apart, because these differ in what reaches the disk. A restart loads the data anew, so values
 * needed afterwards are copied first, and people and records are looked up again.
 */
#include "core/GameUI.h"
#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "player/Player.h"
#include "support/ClockTest.h"
#include "world/Human.h"

#include <filesystem>

namespace game {
namespace {

class SavedGameTest : public ClockTest {
protected:
    // The second of waiting lets the menu take the place of the town. After it there is no avatar,
    // so avatar() must not be used until a game begins again.
    void leaveForTheMenu() {
        gameUI().exitInMainMenu();
        game.wait(1);
    }
};

// A contact is entered both in the hero's record and in the scene's list. After the restart the
// list has to be rebuilt from the save, with the 12 points of sympathy. The second half restarts
// once more after a new game, so it checks the new save on disk as well as the memory.
TEST_F(SavedGameTest, ContactsSurviveARestartButNotANewGame) {
    Human& person = *sceneData().dict_humans.begin()->second;
    const std::string id = person.id;
    person.pointsSympathy = 12;
    avatar().save_Contacts(person);
    sceneData().addContacts(&person);
    game.restart();
    ASSERT_EQ(sceneData().contactPeople().size(), 1u);
    EXPECT_EQ(sceneData().contactPeople()[0]->id, id);
    EXPECT_EQ(sceneData().contactPeople()[0]->pointsSympathy, 12);

    leaveForTheMenu();
    EXPECT_FALSE(hasAvatar());
    beginNewGame(sex::female);
    game.restart();
    EXPECT_EQ(playerData().points_charm, 5);
    EXPECT_TRUE(playerData().contacts.empty());
}

TEST_F(SavedGameTest, TheTrainArrivesInFifteenSecondsAndTheAutosaveAlsoRunsAfterIt) {
    leaveForTheMenu();
    Player(game).createHero(sex::male);
    // Taken right after the hero is created, so the 15 seconds cover the whole ride. During it the
    // hero counts as inside a building, and on arrival the main camera replaces the train's.
    const double boarded = Time::now();
    EXPECT_TRUE(DefaultsData::introMode);
    game.wait(0.1);
    EXPECT_EQ(avatar().mode_visible, modeVisiblePlayer::insideInABuilding);
    const LocationManager& district = *hub().locationManager;
    waitFor([] { return !DefaultsData::introMode; });
    EXPECT_NEAR(Time::now() - boarded, 15, 0.5);
    EXPECT_EQ(district.object_train->position(), district.point_FinishTrain->position());
    EXPECT_TRUE(hub().camera_main->activeSelf());
    EXPECT_FALSE(district.camera_train->activeSelf());
    EXPECT_EQ(avatar().mode_visible, modeVisiblePlayer::none);

    // The changed balance marks the moment of the autosave: the file still holds 5000 after 100
    // seconds and holds 777 after 106. Counted from boarding, the save therefore comes between
    // about 115 and 121 seconds.
    playerData().balance = 777;
    game.wait(100);
    EXPECT_EQ(savedRecord()->balance, 5000);
    game.wait(6);
    EXPECT_EQ(savedRecord()->balance, 777);
}

TEST_F(SavedGameTest, AnUnreadableSaveLeadsToCharacterCreation) {
    // The game reports an error for the broken file, which would otherwise fail the test.
    errorsAreFailures = false;
    // The file is replaced while the game is closed, so that quitting cannot write a good save
    // over it.
    game.quit();
    Files::write(folder.path() + "/player.fun", "not a save");
    game.restart();
    waitFor([] { return Scenes::activeName() == "Menu"; });
    game.wait(0.5);
    EXPECT_FALSE(hasAvatar());
    EXPECT_TRUE(game.shows("could not be read"));

    beginNewGame();
    EXPECT_EQ(playerData().balance, 5000);
}

// Character creation would be the only way on, and its first save would replace the game.
TEST_F(SavedGameTest, LostPreferencesStillContinueTheSavedGame) {
    errorsAreFailures = false;
    playerData().balance = 4321;
    // One file is empty and the other is JSON that breaks off. The first quit brings the balance
    // of 4321 to the disk, and each launch must then find the save without help from the
    // preferences and set the flag to 1 again.
    for (const char* preferences : {"", "{\"firstLaunch\": "}) {
        game.quit();
        Files::write(Files::dataPath("preferences.json"), preferences);
        game.restart();
        ASSERT_TRUE(hasAvatar());
        EXPECT_EQ(playerData().balance, 4321);
        EXPECT_EQ(Preferences::getInt("firstLaunch"), 1);
    }
}

TEST_F(SavedGameTest, ANewGameThatCannotBeSavedKeepsItsFreshRecord) {
    errorsAreFailures = false;
    leaveForTheMenu();
    std::filesystem::remove(Files::dataPath("player.fun"));
    // A directory that is not empty takes the name of the save file, so the file can be neither
    // written nor put in place by a simple removal.
    std::filesystem::create_directories(Files::dataPath("player.fun/in the way"));
    beginNewGame(sex::female);
    EXPECT_EQ(playerData().namePlayer, "Maya");
}

TEST_F(SavedGameTest, AGameEndedOnAStageContinuesAtItsDoor) {
    playerData().points_charm = 1000;
    BuildObject& boutique = firstBuilding(typeBuilds::butik);
    // Copied before the restart, which builds the town anew.
    const Vec3 door = boutique.effect_open_pos;
    hub().movePlayerInThePlace(boutique, 0);
    game.restart();
    EXPECT_LT(glm::distance(avatar().object().position(), door), 0.1f);

    // The second stage is the one for conversations. The hero last stood at the boutique, so the
    // same door is expected again.
    avatar().setPosition(hub().point_dialog_player->position(), hub().point_dialog_player);
    game.restart();
    EXPECT_LT(glm::distance(avatar().object().position(), door), 0.1f);
}

// A damaged save may name a home that stands nowhere in the town. The game keeps it, and the players go to the other.
TEST_F(SavedGameTest, AHomeThatStandsNowhereIsKeptAndPassedOver) {
    const std::string nowhere = "idcd1_apartment_1";
    const std::string home = firstBuilding(typeBuilds::apartment).idBuild;
    // Both homes are entered alike, and just the second id belongs to a building in the town.
    // Home() has to choose that one without the other being deleted.
    playerData().realty[nowhere] = std::make_shared<Build>(Build{.idBuild = nowhere});
    playerData().realty[home] = std::make_shared<Build>(Build{.idBuild = home});
    game.restart();
    EXPECT_TRUE(playerData().realty.contains(nowhere));
    EXPECT_EQ(Player::home(), home);
}

// The language follows the phone's at each launch, and the names that a game saved follow it.
TEST_F(SavedGameTest, AGameSavedInEnglishGoesOnInRussian) {
    using namespace DataGame;
    PlayerData& player = playerData();
    // All these entries are made while the game runs in English, so their names are English when
    // the restart saves them.
    player.jobData = dict_Jobs.at("job_12");
    player.courses["course_7"] = dict_Courses.at("course_7");
    const std::string home = firstBuilding(typeBuilds::apartment).idBuild;
    player.homeItems[home].push_back(dict_HomeGoods.at("homeGoods_2"));
    player.inv_products["product_buns_16"] = std::make_shared<ProductFood>("product_buns_16");
    player.realty[home] = std::make_shared<Build>(Build{.idBuild = home});
    player.realty[home]->save_Product("product_potato_6", 1);

    game.options.language = Language::russian;
    game.restart();
    const PlayerData& loaded = playerData();
    const HomeGoods& fridge = *loaded.homeItems.at(home).front();
    for (const auto& [shown, english] : std::initializer_list<std::pair<std::string, const char*>>{
             {loaded.jobData->name, "Assistant Designer"},
             {loaded.courses.at("course_7")->name, "Design Course"},
             {fridge.name, "Fridge"},
             {fridge.nameAction, "Food/Drinks"},
             {loaded.inv_products.at("product_buns_16")->name, "Buns"},
             {loaded.realty.at(home)->inv_products.at("product_potato_6")->name, "Potato"},
             {loaded.setsOfGoals.begin()->second->nameOfSet, "List of goals"},
         }) {
        // Both checks are needed: if a translation were missing and the lookup gave the English
        // text back, the equality below would still hold.
        EXPECT_NE(shown, english);
        EXPECT_EQ(shown, GlobalFunctions::locText(english));
    }
    EXPECT_TRUE(game.shows(loaded.jobData->name));
}

TEST_F(SavedGameTest, NothingRunsOrIsSavedUnderTheMainMenu) {
    leaveForTheMenu();
    const float leftAt = savedRecord()->timeValue;
    // Longer than the time to an autosave measured in the train test, so a clock or a save still
    // running under the menu would show in the loaded time.
    game.wait(130);
    game.restart();
    EXPECT_NEAR(playerData().timeValue, leftAt, 1);
}

TEST_F(SavedGameTest, ANewGameKilledBeforeItsAutosaveStillGetsItsTutorial) {
    leaveForTheMenu();
    beginNewGame(sex::female);
    // A kill gives the game no chance to save on its way out, so the tutorial must start from what
    // was already on the disk.
    game.kill();
    game.restart();
    waitFor([] { return playerData().task_tutorial_number == 1; }, 3);
}

TEST_F(SavedGameTest, TheAvatarHasTheSexOfTheSaveWhenALaterCharacterWasNeverSaved) {
    leaveForTheMenu();
    for (const char* target : {"button_Gender_Right", "enteredName"})
        game.tap(target);
    game.type("Maya");
    game.tap("button_Begin");
    // Follows the tap at once, so the disk still holds Alex while the choice of a woman named Maya
    // is already made. The beard shows that the loaded record decides the figure, and the count of
    // one that no second figure hangs beside it.
    game.kill();
    game.restart();
    game.wait(0.5);
    EXPECT_EQ(playerData().namePlayer, "Alex");
    EXPECT_TRUE(avatar().object().findChild("Hairstyles/Beards"));
    EXPECT_EQ(hub().pointMyPlayer->childCount(), 1);
}

} // namespace
} // namespace game
