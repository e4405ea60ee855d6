/*
 * Plays the game in Russian and fails for each text that has no translation or does not fit its
 * place. A Proofreader collects both kinds of finding while a test drives the hero, and reports
 * them when it is destroyed. Missing translations reach it through a callback at the moment of
 * lookup, but cut texts are noticed just on the screens that readScreen() is called for. So the
 * helpers look() and standAt() end each move with a reading. The tutorial is played from its
 * start, and the other tests run at two screen sizes.
 */
#include "core/GameUI.h"
#include "data/DataGame.h"
#include "data/LocalizationManager.h"
#include "player/Student.h"
#include "support/TalkTest.h"

#include <set>

namespace game {
namespace {

// Fails the test for each text that has no translation or is cut short.
class Proofreader {
public:
    // The hook is a single one for the whole program, and the callback holds this. A second
    // Proofreader would take the hook over, and the end of either one would switch it off for
    // both, so a test keeps exactly one.
    Proofreader() {
        LocalizationManager::onMissing = [this](const std::string& text) { missing_.insert(text); };
    }

    // Runs while the test is still current, so the failures count for it. The hook is cleared
    // first, because its callback would otherwise outlive the sets it writes to.
    ~Proofreader() {
        LocalizationManager::onMissing = nullptr;
        // Book titles may stay untranslated, so they are taken out before the check.
        for (const auto& [id, book] : DataGame::dict_Books)
            missing_.erase(book->nameBook);
        // One Cyrillic letter anywhere is enough to excuse a text. In UTF-8 the word "Да" begins
        // with the byte D0 and passes, while "Bank" has neither byte and fails.
        for (const std::string& text : missing_)
            EXPECT_TRUE(isRussian(text)) << "no translation: " << text;
        for (const std::string& text : cutShort_)
            ADD_FAILURE() << "cut short: " << text;
    }

    // The path is part of the entry, so a text cut short in two places gives two failures, while
    // reading the same place again adds nothing to the set.
    void readScreen() {
        for (const Interface::ElementInfo& element : Interface::elements())
            if (element.truncated)
                cutShort_.insert(format("{} in {}", element.text, element.object->path()));
    }

private:
    // Some texts pass through the translation a second time. Cyrillic letters begin with these bytes.
    static bool isRussian(const std::string& text) { return text.find_first_of("\xD0\xD1") != text.npos; }

    std::set<std::string> missing_, cutShort_;
};

using RussianTutorial = PlayTest;

TEST_F(RussianTutorial, IsTranslatedAndFits) {
    // Must exist before the restart, or the texts looked up during the launch would go unheard.
    Proofreader proofreader;
    game.options.language = Language::russian;
    game.restart();
    proofreader.readScreen();
    Student student(game, {});
    // Runs before the student acts on a hint, while the screen that the hint belongs to still
    // stands.
    student.beforeFollowingHint = [&] { proofreader.readScreen(); };
    Player(game).createHero(sex::female);
    student.finishTutorial();
}

// A game that was begun in English goes on in Russian, on a screen of the given size.
class RussianScreens : public TalkTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    // The options are set before the restart so that the new launch takes them up. The balance is
    // set after it, since loading the saved game would replace it.
    void SetUp() override {
        game.options.language = Language::russian;
        std::tie(game.options.width, game.options.height) = GetParam();
        game.restart();
        game.wait(3);
        playerData().balance = 1e7;
    }

    // Presses each target, and reads the screen that follows.
    void look(const std::vector<std::string>& targets) {
        for (const std::string& target : targets) {
            player.press(target);
            game.wait(1);
            proofreader.readScreen();
        }
    }

    void standAt(const BuildObject& place) {
        player.goOut();
        // Night clubs are visited at 23 and all other places at 15.
        playerData().timeValue = at(place.typeBuild == typeBuilds::nightClub ? 23 : 15);
        playerData().energy = playerData().emotions = playerData().food = 90;
        avatar().setPosition(place.effect_open_pos, hub().pointMyPlayer);
        game.wait(0.5);
        proofreader.readScreen();
    }

    static const BuildObject& building(const std::string& id) { return *sceneData().dict_builds.at(id); }

    Proofreader proofreader;
    Player player{game};
};

TEST_P(RussianScreens, OfThePhoneAndTheStreet) {
    player.takeJob("job_1");
    look({"job_11"});
    // Each key becomes the name of a phone button: "bank" is pressed as "List_bank". Going out
    // first starts each application from the street.
    for (const char* key : {"job", "bank", "shedule", "contacts", "courses", "books", "recipes", "accounting", "tasks",
                            "rating", "daily_gifts"}) {
        player.goOut();
        look({"Button_MobileMenu", format("List_{}", key)});
    }
    const std::vector<std::string> ways[] = {
        {"button_PlayerMenu", "points_popularity"},
        {"Button_Minimap", "id_d1_supermarket_6"},
        {"button_Humans"},
        {"Button_OffersAds"},
        {"Button_Pause", "button_Settings"},
    };
    for (const auto& way : ways) {
        player.goOut();
        look(way);
    }
}

TEST_P(RussianScreens, OfEveryPlace) {
    playerData().points_charm = 1000;
    for (const auto& [id, place] : sceneData().dict_builds) {
        standAt(*place);
        // A place that cannot be visited now is still read from its door by standAt(). Homes are
        // entered in the next test.
        if (player.canPress("Button_Visit") && !place->build_data->isHome())
            look({"Button_Visit"});
    }
}

TEST_P(RussianScreens, OfHomeAndTravel) {
    const BuildObject& home = building("id_d1_apartment_r_1");
    standAt(home);
    look({"Button_RentRealty", "Button_Buy_household_items", "goods_couch", "Button_Close_HG"});
    // Puts every kind of household goods into the home before the visit, so the refrigerator is
    // there to be pressed and the rooms are read fully furnished.
    for (const auto& [id, goods] : DataGame::dict_HomeGoods)
        playerData().homeItems[home.idBuild].push_back(goods);
    look({"Button_Visit", "Action_place_refrigerator"});
    avatar().saveNewCar(*DataGame::dict_Cars.at("Car_22A"));
    look({"button_taxi", "id_d1_cinema_1", "panel_Moving/button_Close", "button_cars", "button_ChooseCar",
          "id_d1_cinema_1"});
}

TEST_P(RussianScreens, OfACompany) {
    const BuildObject& hotel = building("id_d1_hotel_1");
    // Gives the hero exactly the points that the company asks for, which also tries the lowest
    // values that must be accepted.
    for (const auto& [key, points] : hotel.build_data->company->requirements)
        *playerData().pointsField(key) = points;
    standAt(hotel);
    look({"panel_info_open_company", "buttonBuy", "panel_info_open_manage_company", "upgrade_10"});
}

TEST_P(RussianScreens, OfEveryJob) {
    for (const auto& [id, job] : DataGame::dict_Jobs) {
        const auto workplace = findRow(sceneData().dict_companies, job->idCompany);
        ASSERT_TRUE(workplace) << id;
        player.goOut();
        // A copy, because the working days set below would otherwise change the job in the shared
        // table.
        playerData().jobData = std::make_shared<Job>(*job);
        playerData().jobData->dayWork = playerData().day;
        playerData().jobData->dayGraph = 1;
        playerData().timeValue = at(job->workTimes.start);
        avatar().setPosition(building(workplace->idBuild).effect_open_pos, hub().pointMyPlayer);
        game.wait(0.5);
        look({"ButtonWork"});
        EXPECT_TRUE(avatar().workToday()) << id;
    }
}

TEST_P(RussianScreens, OfAConversationAndTheContacts) {
    Human& person = contact(sex::female, 40);
    look({"Button_MobileMenu", "List_contacts", "contentContacts/" + person.id, "button_deleteContact", "buttonNo"});
    player.goOut();
    beginDate(person, firstBuilding(typeBuilds::cafe));
    // Twenty turns bound a talk that does not end by itself. The remainder moves the choice along:
    // with three active answers, turns 0 to 3 take answers 0, 1, 2 and 0. At least one answer must
    // be active while the talk lasts.
    for (int turn = 0; turn < 20 && talking(); ++turn) {
        std::vector<std::string> answers;
        for (const auto& [id, option] : gameUI().actions)
            if (option->active)
                answers.push_back("contentActions/" + id);
        look({answers.at(turn % answers.size())});
        waitForSilence();
        // The talk can change the speed of time, so the second reading waits until it is back to
        // normal.
        waitFor([] { return hub().speedTime == 1; });
        proofreader.readScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(, RussianScreens, testing::Values(std::pair(1280, 720), std::pair(1024, 768)),
                         [](const auto& each) { return format("{}x{}", each.param.first, each.param.second); });

} // namespace
} // namespace game
