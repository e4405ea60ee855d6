/*
 * Leads a hero with a long name and large numbers through the screens of the game, in two
 * languages and several sizes, and inspects every stop. The helpers look() and standAt() bring the
 * hero to a screen and hand it to inspect(), which runs the ScreenInspector and adds two rules:
 * the names that the tutorial points at are unique, and the player has a way out. Two further
 * tests cover the tutorial itself and the lesson about the keys. If the environment variable
 * TOUR_PICTURES names a directory, pictures of the stops are saved there.
 */
#include "core/Panel_Choices.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "platform/scene/World.h"
#include "platform/ui/Text.h"
#include "player/Student.h"
#include "support/ScreenInspector.h"
#include "support/TalkTest.h"
#include "tutorial/Reach.h"
#include "tutorial/TutorialManager.h"

#include <cstdlib>

namespace game {
namespace {

// With 24 characters it strains the places that show a name. It serves as the hero's name, as part
// of the ID and as the title of a reward.
constexpr const char* kLongestName = "Maximiliana Wolstenholme";

using FirstSteps = PlayTest;

TEST_F(FirstSteps, TheTutorialIsTranslatedAndFits) {
    // Made before the language changes and the game restarts, so it is there for the first screen.
    ScreenInspector inspector;
    game.options.language = Language::russian;
    game.restart();
    inspector.inspect();
    Student student(game, {});
    int shots = 0;
    student.beforeFollowingHint = [&] {
        inspector.inspect();
        // The number is padded to three digits, as in Tutorial-007.png, so that the files sort in
        // the order of play.
        if (const char* pictures = std::getenv("TOUR_PICTURES"))
            game.shot(format("{}/Tutorial-{:03}.png", pictures, ++shots));
    };
    Player(game).createHero(sex::female);
    student.finishTutorial();
}

TEST_F(FirstSteps, TheKeysAreShownOnADesktopUntilThePlayerHasWalked) {
    beginFreePlay();
    EXPECT_FALSE(game.find("KeysLesson"));
    game.options.device = DeviceType::desktop;
    game.restart();
    // The lesson must still be there after ten seconds, which shows that walking ends it and not
    // the passing of time.
    game.wait(10);
    EXPECT_TRUE(game.find("KeysLesson"));
    game.walk("id_d1_cinema_1");
    EXPECT_FALSE(game.find("KeysLesson"));
}

struct Setting {
    Language language;
    int width;
    int height;
};

// A rich, tipsy and poorly hero with a long name, late in a game, goes from screen to screen while a message shows.
class ScreenTour : public TalkTest, public testing::WithParamInterface<Setting> {
protected:
    // The options come before the relaunch, which takes them up. Everything else comes after it,
    // because the relaunch loads the record and builds the hub anew.
    void SetUp() override {
        game.options.language = GetParam().language;
        game.options.width = GetParam().width;
        game.options.height = GetParam().height;
        relaunch();
        // Without this an advertisement could open over a screen in the middle of the tour.
        hub().adsManager->dict_interstitialADS.clear();
        PlayerData& hero = playerData();
        hero.namePlayer = kLongestName;
        hero.namePlayerID = format("{}_998", kLongestName);
        hero.day = 414;
        hero.balance = 987654321;
        hero.intox = 35;
        hero.health = 75;
        hero.ccalToday = 2450;
        // Completes the lists task_d_1_1 to task_d_1_8. A list that does not exist makes at()
        // throw, so a renamed one is noticed here.
        for (int list = 1; list <= 8; ++list)
            hero.setsOfGoals.at(format("task_d_1_{}", list))->completed = true;
        // The balance above was written straight into the record. A change by 0 sends it through
        // the avatar's own update and leaves the amount as it is.
        avatar().updateBalance(0);
    }

    // Raises the four skills that could bar the hero from places and from founding a company.
    // Tests that don't call it tour with the skills of the saved game.
    void becomeSkilled() {
        PlayerData& hero = playerData();
        hero.points_charm = hero.points_rhetoric = hero.points_business = hero.points_popularity = 1250;
    }

    // A conversation is left by its answers, and the main menu by beginning a game.
    bool hasAWayOut() {
        // A joystick under a panel does not count, since the player could not reach it. Then a
        // close button or a "No" has to be there.
        const GameObject* joystick = game.find("managerJoystick");
        return !hasAvatar() || talking() || (joystick && !isCovered(*joystick)) || findCloseButton() ||
               player.canPress("button_No");
    }

    // The tutorial finds what it points at by name, and would point at the first of two.
    static void expectTutorialNamesUnique(const std::string& screen) {
        // Without an avatar the main menu is open, and there is no hub to ask for the tutorial's
        // steps.
        if (!hasAvatar())
            return;
        std::set<std::string> names;
        for (const auto& [number, step] : hub().tutorialManager->dict_tasks) {
            names.insert(step->cond_nameElementUI);
            // The value of an event is the name of an object just for these two types, so the
            // values of other events are left out.
            if (step->typeEvent_1 == TypeEvent::open_panel || step->typeEvent_1 == TypeEvent::closed_panel)
                names.insert(step->valueEvent_id_1);
        }
        // Holds the names that are on the screen now. A name that is not shown gets no entry, so
        // its absence is no failure, and just a second object of the same name is.
        std::map<std::string, int> shown;
        // A std::function, because the lambda calls itself by name. Leaving at an inactive object
        // skips its whole branch, which is not shown either.
        const std::function<void(const GameObject&)> count = [&](const GameObject& object) {
            if (!object.activeInHierarchy() || object.destroyed())
                return;
            if (names.contains(object.name()))
                ++shown[object.name()];
            for (const GameObject* child : object.childView())
                count(*child);
        };
        for (const GameObject* root : World::current().roots)
            count(*root);
        for (const auto& [name, times] : shown)
            EXPECT_EQ(times, 1) << name << " on " << screen;
    }

    void inspect(const std::string& name) {
        inspector.inspect();
        expectTutorialNamesUnique(name);
        EXPECT_TRUE(hasAWayOut()) << name;
        if (const char* pictures = std::getenv("TOUR_PICTURES")) {
            const std::string test = testing::UnitTest::GetInstance()->current_test_info()->name();
            // Test names and targets may contain slashes, which would be taken for directories. A
            // stop can become HomeAndTravel-en1280x720-07-panel_Moving-button_Close.png, and the
            // directory itself keeps its slashes.
            game.shot(format("{}/{}", pictures, replaceAll(format("{}-{:02}-{}.png", test, ++seen, name), "/", "-")));
        }
    }

    // Presses each target, and inspects the screen that follows.
    void look(const std::vector<std::string>& targets) {
        for (const std::string& target : targets) {
            player.press(target);
            // The message is opened over the new screen, so that both are inspected together. It
            // is left out in the menu, during a conversation and while a dialog panel is already
            // open.
            if (hasAvatar() && !talking() && !gameUI().panel_dialog->object().activeSelf())
                showMessage(GlobalFunctions::locText("Okay, it's time to find a rental apartment."), "Info");
            game.wait(1.2);
            inspect(target);
        }
    }

    void standAt(const BuildObject& place) {
        player.goOut();
        // Every stop begins with the same needs and a fixed hour, whatever the stops before it
        // have used up.
        playerData().timeValue = at(place.typeBuild == typeBuilds::nightClub ? 23 : 15);
        playerData().energy = playerData().emotions = playerData().food = 90;
        avatar().setPosition(place.effect_open_pos, hub().pointMyPlayer);
        game.wait(0.5);
        inspect(place.idBuild);
    }

    ScreenInspector inspector;
    Player player{game};
    int seen = 0;
};

TEST_P(ScreenTour, Phone) {
    player.takeJob("job_1");
    look({"job_11"});
    player.goOut();
    look({"Button_MobileMenu"});
    const std::vector<std::string> applications[] = {
        {"job"},     {"bank"},       {"shedule"}, {"contacts"}, {"courses", "course_1"}, {"books", "book_1"},
        {"recipes"}, {"accounting"}, {"tasks"},   {"rating"},   {"daily_gifts"},
    };
    // Taken by value, because the first target is changed: "courses" becomes "List_courses", while
    // "course_1" after it is pressed as it stands.
    for (std::vector<std::string> way : applications) {
        player.goOut();
        player.press("Button_MobileMenu");
        way.front().insert(0, "List_");
        look(way);
    }
    // The phone's books open over the grocery screen.
    standAt(building("id_d1_supermarket_6"));
    look({"Button_Visit", "Button_MobileMenu", "List_books"});
}

TEST_P(ScreenTour, StreetAndPopups) {
    becomeSkilled();
    const std::vector<std::string> ways[] = {
        {"button_PlayerMenu", "points_popularity"},
        {"Button_Minimap", "id_d1_supermarket_6", "button_tracking"},
        {"button_Humans"},
        {"Button_OffersAds"},
        {"button_FullIndicators"},
        {"button_closeGoals", "Button_Goals"},
        {"Button_Pause", "button_Settings"},
        {"Button_Pause", "button_NewGame", "button_No"},
    };
    for (const auto& way : ways) {
        player.goOut();
        look(way);
    }
    player.goOut();
    // Opened by a direct call, since no press in this tour leads to a reward. The popups are
    // closed afterwards, or they would cover the statuses inspected next.
    gameUI().openPanelGetReward(kLongestName, {{"money", 250000}, {"points_popularity", 12}, {"points_IT", 8}});
    inspect("reward");
    player.closePopups();
    const GameUI& hud = gameUI();
    // Switches all four statuses on at once, so they are checked side by side even if play seldom
    // shows them together.
    for (const auto& [status, text] : {std::pair(hud.layer_Calories, hud.text_Calories),
                                       {hud.layer_Actions, hud.text_CountActions},
                                       {hud.layer_Work, hud.text_Work},
                                       {hud.layer_PayRaise, hud.text_PayRaise}}) {
        status->setActive(true);
        text->setText("100%");
    }
    inspect("statuses");
    hud.panel_Choices->setActive(true);
    hud.panel_Choices->get<Panel_Choices>()->fill({TypeBranch::gameClub, TypeBranch::bowling});
    // Calls the inspector directly, without the check for a way out: this panel is left by
    // choosing, as the tap below does.
    inspector.inspect();
    game.tap("panel_Choices/bowling");
    // Comes last, because the main menu ends the game that the other stops need.
    look({"Button_Pause", "button_MainMenu", "panel_chooseHero/button_close", "button_Settings"});
}

TEST_P(ScreenTour, Places) {
    becomeSkilled();
    std::set<typeBuilds> entered;
    for (const auto& [id, place] : sceneData().dict_builds) {
        standAt(*place);
        // Enters one place of each kind. The insertion stands last in the condition, so a place
        // that cannot be visited does not use up its kind, and a later one of that kind can still
        // be entered.
        if (player.canPress("Button_Visit") && !place->build_data->isHome() && entered.insert(place->typeBuild).second)
            look({"Button_Visit"});
    }
}

TEST_P(ScreenTour, HomeAndTravel) {
    const BuildObject& home = building("id_d1_apartment_r_1");
    standAt(home);
    look({"Button_RentRealty", "Button_Buy_household_items", "goods_couch", "Button_Close_HG"});
    for (const auto& [id, goods] : DataGame::dict_HomeGoods)
        playerData().homeItems[home.idBuild].push_back(goods);
    // The phone is opened over the refrigerator and closed again, which tries two panels on top of
    // each other.
    look({"Button_Visit", "Action_place_refrigerator", "Button_MobileMenu", "button_closePhone"});
    look({"button_metro", "panel_Moving/button_Close", "button_taxi", "id_d1_cinema_1", "panel_Moving/button_Close"});
    // The car is added after the metro and the taxi were toured, and must be there before its
    // button is pressed.
    avatar().saveNewCar(*DataGame::dict_Cars.at("Car_22A"));
    look({"button_cars", "button_ChooseCar", "id_d1_cinema_1"});
}

TEST_P(ScreenTour, Company) {
    becomeSkilled();
    standAt(building("id_d1_hotel_1"));
    look({"panel_info_open_company", "buttonBuy", "panel_info_open_manage_company", "upgrade_10"});
    // The company has been bought by now, so this visit enters it as its owner, with the company's
    // menu, and the phone's accounting then has a company to show.
    player.goOut();
    look({"Button_Visit", "button_CompanyMenu"});
    look({"Button_MobileMenu", "List_accounting"});
}

TEST_P(ScreenTour, Jobs) {
    for (const auto& [id, job] : DataGame::dict_Jobs) {
        const auto workplace = findRow(sceneData().dict_companies, job->idCompany);
        // Ends the test at the first job whose company is not in the town, since the next lines
        // need its building.
        ASSERT_TRUE(workplace) << id;
        player.goOut();
        // The hero gets a copy with working days of its own, so the table that the loop runs over
        // stays unchanged.
        playerData().jobData = std::make_shared<Job>(*job);
        playerData().jobData->dayWork = playerData().day;
        playerData().jobData->dayGraph = 1;
        playerData().timeValue = at(job->workTimes.start);
        avatar().setPosition(building(workplace->idBuild).effect_open_pos, hub().pointMyPlayer);
        game.wait(0.5);
        look({"ButtonWork"});
        // The press alone would not prove that a shift took place, so the hero's record is asked.
        EXPECT_TRUE(avatar().workToday()) << id;
    }
}

TEST_P(ScreenTour, People) {
    Human& person = contact(sex::female, 40);
    look({"Button_MobileMenu", "List_contacts", "contentContacts/" + person.id, "button_deleteContact", "buttonNo",
          "button_call"});
    // The call is not answered at once, so the talk has to begin before its silence can be
    // awaited.
    waitFor(talking);
    waitForSilence();
    inspect("call");
    look({"contentActions/dialog_1"});
    waitForSilence();
    inspect("reply");
    // This answer must end the talk immediately. It is pressed directly, because look() would wait
    // and inspect before the check.
    player.press("contentActions/dialog_99");
    EXPECT_FALSE(talking());
    player.goOut();
    beginDate(person, firstBuilding(typeBuilds::cafe));
    for (int turn = 0; turn < 20 && talking(); ++turn) {
        std::vector<std::string> answers;
        for (const auto& [id, option] : gameUI().actions)
            if (option->active)
                answers.push_back("contentActions/" + id);
        // Takes another active answer as the turns go on: with two of them, turns 0, 1 and 2 take
        // the first, the second and the first. This needs one active answer at least.
        look({answers.at(turn % answers.size())});
        waitForSilence();
        waitFor([] { return hub().speedTime == 1; });
        // The full check has already run in look(). This one covers the screen once the speech is
        // over and time runs normally.
        inspector.inspect();
    }
}

// Gives names such as en1280x720 and ru1024x768, which tell the runs apart in the results and in
// the pictures.
std::string nameOf(const testing::TestParamInfo<Setting>& each) {
    const auto [language, width, height] = each.param;
    return format("{}{}x{}", language == Language::russian ? "ru" : "en", width, height);
}

// The widest screen is toured in English, and the other two sizes in both languages.
INSTANTIATE_TEST_SUITE_P(, ScreenTour,
                         testing::Values(Setting{Language::english, 1280, 720}, Setting{Language::english, 2340, 1080},
                                         Setting{Language::english, 1024, 768}, Setting{Language::russian, 1280, 720},
                                         Setting{Language::russian, 1024, 768}),
                         nameOf);

} // namespace
} // namespace game
