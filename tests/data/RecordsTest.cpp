/*
 * Tests the records behind the game and the helpers around them: points, texts, companies, jobs,
 * travel, stocks, targets, translations, saves and tuning. Most tests set a few fields by hand and
 * compare the results with worked numbers. The catalogue, the language and the tuning are global,
 * so a test that changes one of them affects whatever reads it afterwards.
 */
#include "data/Records.h"

#include "core/MyPlayer.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/LocalizationManager.h"
#include "data/SaveController.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/system/System.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using namespace GlobalFunctions;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

// The catalogue, and a player who never starts.
class RecordsTest : public EngineTest {
protected:
    // Runs anew for each test, since GoogleTest makes a fresh fixture every time.
    RecordsTest() { DataGame::loadData(); }

    // The translations, set up as the system's language asks.
    static LocalizationManager& addLocalization(Language language) {
        // The override must be in place while the component is added, because that is when the
        // language is chosen. It is taken back at once so that nothing later depends on it.
        System::overrides().language = language;
        GameObject& object = GameObject::create("Localization");
        object.setTag(LocalizationManager::kTag);
        auto& manager = object.add<LocalizationManager>();
        System::overrides().language.reset();
        return manager;
    }

    CapturedLog log;
    MyPlayer& hero = GameObject::createTemplate("Hero").add<MyPlayer>();
    // Refers into the record that hero owns, so player_data must not be replaced while a test uses
    // `player`.
    PlayerData& player = *(hero.player_data = std::make_shared<PlayerData>());
};

TEST_F(RecordsTest, CharmCountsTheLookAndTheBestCarParkedHere) {
    for (const auto& [place, charm] : {std::pair{"here", 4}, {"here", 6}, {"there", 9}})
        player.cars[getRandomID("Car")] =
            std::make_shared<Car>(Car{.points_charm = charm, .points_popularity = 2, .idBuild = place});
    player.points_charm = 7;
    // Chooses the look and creates its entry in one step, so that idLook and the key agree.
    player.clothes[player.idLook = "look"].points_charm = 3;
    // No building is set yet, so no car counts: 7 points and the look's 3 make exactly 10, which
    // passes, while 11 does not.
    EXPECT_TRUE(checkPointsPlayer("points_charm", 10, hero));
    EXPECT_FALSE(checkPointsPlayer("points_charm", 11, hero));
    // A name that is not a kind of points fails even when 0 is asked.
    EXPECT_FALSE(checkPointsPlayer("money", 0, hero));
    player.currentBuild = std::make_shared<Build>(Build{.idBuild = "here"});
    // The look gives 3 and the better of the two cars parked here 6. The car with 9 stands
    // elsewhere and is left out.
    EXPECT_EQ(player.getCharm().bonus, 9);
    // Popularity adds up over all three cars, wherever they are parked: 3 x 2 = 6.
    EXPECT_EQ(getPointsPlayer("points_popularity", hero), 6);
}

TEST_F(RecordsTest, HelpersWriteTheirTextsAsTheGameShowsThem) {
    // Minutes are cut, not rounded, and the hours run on past 24. A size of 0 or an empty colour
    // leaves out its tag, and a colour that has no name is passed through. Numbers out of range,
    // such as day 0 or district 6, give an empty text. The casts from numbers pin the order of the
    // enumerators.
    const std::pair<std::string, std::string> cases[] = {
        {getTimeText(59.9f), "00:59"},
        {getTimeText(420), "07:00"},
        {getTimeText(605), "10:05"},
        {getTimeText(1440), "24:00"},
        {getTimeText(1500), "25:00"},
        {getFormattedString("", 28, "red"), "<size=28><color=#FF6951></color></size>"},
        {getFormattedString("/", 0, "white"), "<color=#FFFFFF>/</color>"},
        {getFormattedString("plain", 0, ""), "plain"},
        {getFormattedString("big", 39.2f, ""), "<size=39.2>big</size>"},
        {getCodeColor("FF5A49"), "FF5A49"},
        {getDayWeekText(1), "Mon."},
        {getDayWeekText(7), "Sun."},
        {getDayWeekText(0), ""},
        {DefaultsData::getNameDistrict(5), "Manhattan"},
        {DefaultsData::getNameDistrict(0), ""},
        {DefaultsData::getNameDistrict(6), ""},
        {getNameFromID("money"), "Money"},
        {getNameFromID("points_extraCharm"), ""},
        {enumName(static_cast<typeItem>(4)), "bed"},
        {enumName(static_cast<typeOfTarget>(8)), "points_charm"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
    // Two numbers of six digits, neither starting with a zero.
    EXPECT_THAT(getRandomID("Car"), testing::MatchesRegex("Car_[1-9][0-9]{5}[1-9][0-9]{5}"));
    EXPECT_EQ(getPointsPlayer("points_extraCharm", hero), 0);
}

TEST_F(RecordsTest, UpgradesAndChainsChangeProfitAndTax) {
    Company company{.name = DataGame::dict_Companies.at("company_2")->name,
                    .price = 12345,
                    .profit = 1000,
                    .requirements = {{"points_IT", 5}}};
    company.loadUpgrades();
    // 2% of 12345 is 246.9 and 2.5% is 308.6; both are rounded to whole numbers.
    EXPECT_EQ(company.dict_upgrades.at(1).price, 247);
    EXPECT_EQ(company.dict_upgrades.at(2).price, 309);
    EXPECT_EQ(company.getUpgradeText(3), "Profit +15%, IT point +1");
    EXPECT_EQ(company.getUpgradeText(8), "Taxes -25%, popularity +1");

    company.dict_upgrades.at(1).bought = company.dict_upgrades.at(2).bought = true;
    player.companies["company_2"] = std::make_shared<Company>();
    company.calculateCurrentUpgrades(hero);
    EXPECT_EQ(company.profitAfterUpgrade, 1100);
    EXPECT_EQ(company.taxEveryWeek, 248);

    company.dict_upgrades.at(3).bought = true;
    player.companies["company_34"] = std::make_shared<Company>();
    company.calculateCurrentUpgrades(hero);
    // The sum starts again from the base profit instead of building on the last result. Over the
    // 1100 from before, upgrade 3 adds 15%, which makes 1265, and the second company of the chain
    // a tenth, which makes 1391.5, rounded to 1392.
    EXPECT_EQ(company.profitAfterUpgrade, 1392);
    EXPECT_EQ(company.extraPointIT, 1);
}

TEST_F(RecordsTest, RestDaysFollowTheWeekOrTheRota) {
    // With {5, 2} the day of the week decides and the position is left alone, even at 9; the night
    // shift works on day 6. With {2, 2} the position decides: 2 works even on day 7, 4 rests, and
    // 5 is past the cycle of four, so it starts again at 1 and works.
    const struct {
        WorkDays rota;
        int position, dayWeek;
        bool night, rests;
        int positionAfter;
    } cases[] = {
        {{5, 2}, 1, 6, false, true, 1},  {{5, 2}, 9, 5, false, false, 9}, {{5, 2}, 1, 6, true, false, 1},
        {{2, 2}, 2, 7, false, false, 2}, {{2, 2}, 4, 1, false, true, 4},  {{2, 2}, 5, 1, false, false, 1},
    };
    // Taken by value because checkHoliday changes the position it is given.
    for (auto each : cases) {
        EXPECT_EQ(Job{.workDays = each.rota}.checkHoliday(each.position, each.dayWeek, each.night), each.rests);
        EXPECT_EQ(each.position, each.positionAfter);
    }
}

TEST_F(RecordsTest, ArrivalIsJudgedAgainstTheShift) {
    // Shifts are in hours and arrivals in minutes. For {9, 17}, 540 is on time, 541 is late and
    // 1050 is past the end at 1020, which gives `none`. For {22, 6}, 23:00 is late but 02:00 is
    // not.
    const std::tuple<WorkTimes, float, answer> cases[] = {
        {{9, 17}, 540, answer::no},  {{9, 17}, 541, answer::yes},  {{9, 17}, 1050, answer::none},
        {{22, 6}, 1260, answer::no}, {{22, 6}, 1380, answer::yes}, {{22, 6}, 120, answer::no},
    };
    for (const auto& [shift, minute, late] : cases) {
        Job job{.workTimes = shift};
        // A text comes back only for a late arrival.
        EXPECT_EQ(job.setLateToWorkToday(false, minute).empty(), late != answer::yes) << minute;
        EXPECT_EQ(job.lateToWorkToday, late) << minute;
        job.setLateToWorkToday(true, 0);
        // The call with true settles the day: both `yes` and `none` add to the count, and only
        // `no` leaves it at 0.
        EXPECT_EQ(job.lateToWorkCount, late == answer::no ? 0 : 1) << minute;
    }
}

TEST_F(RecordsTest, TravelTimeAndFareFollowTheDistance) {
    const auto at = [](int district, int zone) { return Build{.numberDistrict = district, .numberZone = zone}; };
    // A taxi within one zone still takes 1 minute and costs 7, while `main` is not a means of
    // travel and gives 0 for both.
    const std::tuple<Build, Build, TypePlace, int, double> cases[] = {
        {at(1, 3), at(1, 7), TypePlace::metro, 26, 1},    {at(1, 4), at(2, 6), TypePlace::taxi, 31, 50},
        {at(1, 2), at(4, 9), TypePlace::my_cars, 67, 13}, {at(1, 5), at(1, 5), TypePlace::taxi, 1, 7},
        {at(1, 1), at(3, 5), TypePlace::main, 0, 0},
    };
    for (const auto& [from, to, way, minutes, fare] : cases) {
        // The destination is the object and the start is the argument.
        EXPECT_EQ(to.getTimeWay(from, way).minutes, minutes);
        EXPECT_EQ(to.getTimeWay(from, way).fare, fare);
    }
}

TEST_F(RecordsTest, AUsedUpStockLeavesTheHome) {
    Build home;
    home.save_Product("product_eggs_4", 2);
    // Taking from a product that is not held must not create an entry with a negative amount.
    home.save_Product("product_rice_7", -1);
    ASSERT_EQ(home.inv_products.size(), 1u);
    EXPECT_EQ(home.inv_products.at("product_eggs_4")->name, "Eggs");
    // 2 - 2 = 0 removes the entry instead of keeping it at zero.
    home.save_Product("product_eggs_4", -2);
    EXPECT_TRUE(home.inv_products.empty());
}

TEST_F(RecordsTest, TargetsDescribeThemselves) {
    player.balance = 5000.5;
    EXPECT_EQ(Task{.type = typeOfTarget::points_charm}.getTextTask(), "Get points Attractiveness");
    EXPECT_EQ(Task{.type = typeOfTarget::buy_groceries_fries}.getTextTask(), "Buy potato");
    // The outer parentheses keep the comma inside the braces from splitting the macro's arguments.
    // The goal is in the warning colour because 5000.5 falls short of 10000.
    EXPECT_EQ((Task{.type = typeOfTarget::haveMoney, .count_actions = 10000}.getTextCountTask(hero)),
              "5000.5$<color=#FFFFFF>/</color><color=#FF6951>10000$</color>");
}

TEST_F(RecordsTest, ThePayTargetShowsThePayThatCountsTowardIt) {
    player.jobData->profitDay = 118;
    // The coefficient must stay out of the text: multiplied in, it would show 472 instead of 118.
    player.jobData->coefProfitWork = 4;
    EXPECT_THAT((Task{.type = typeOfTarget::getJobProfit, .count_actions = 350}.getTextCountTask(hero)),
                testing::StartsWith("118$"));
}

TEST_F(RecordsTest, TheCatalogueIsWholeAndHangsTogether) {
    using namespace DataGame;
    // A second load after the fixture's, so the sizes below also show that loading again does not
    // double the tables.
    loadData();
    EXPECT_THAT((std::vector{dict_Food.size(), dict_Fastfood.size(), dict_Alco.size(), dict_Products.size(),
                             dict_Books.size(), dict_HomeGoods.size(), dict_Cars.size(), dict_Companies.size(),
                             dict_Jobs.size(), dict_Courses.size(), dict_SetOfGoals.size()}),
                ElementsAre(25, 8, 14, 31, 54, 21, 53, 101, 28, 18, 11));
    // Ingredients name products by id, and a mistyped id would otherwise show only when the dish
    // is cooked.
    for (const Table<Food>* menu : {&dict_Food, &dict_Alco})
        for (const auto& [id, dish] : *menu)
            for (const auto& [product, amount] : dish->dict_Ingridients)
                EXPECT_TRUE(dict_Products.contains(product)) << id;
    EXPECT_EQ(dict_Alco.at("alco_14")->nameFood, "Champagne Crystal");
    EXPECT_EQ(dict_Courses.at("course_15")->idParentCourse, "course_14");
    EXPECT_EQ(dict_Companies.at("company_7")->profit, 1102);
    EXPECT_EQ(dict_Companies.at("company_10")->getNetwork(hero).total, 4);
    EXPECT_THAT(dict_SetOfGoals.at("task_d_1_5")->dict_rewards,
                ElementsAre(Pair("money", 250), Pair("points_charm", 1)));
}

TEST_F(RecordsTest, RhetoricLowersJobRequirementsByAFifthAtMost) {
    // Each point takes off one percent up to 20: 15 points give 145 x 0.85 = 123.25, cut to 123,
    // and both 20 and 90 give 145 x 0.8 = 116.
    for (const auto& [rhetoric, needed] : {std::pair{0, 145}, {15, 123}, {20, 116}, {90, 116}}) {
        player.points_rhetoric = rhetoric;
        // The requirements are worked out while the jobs are loaded, so a change in rhetoric needs
        // a new load.
        DataGame_Fill::loadJobs(&hero);
        EXPECT_EQ(DataGame::dict_Jobs.at("job_11")->requirements.at("points_IT"), needed);
    }
}

TEST_F(RecordsTest, TheFirstTranslationWinsAndABadFileChangesNothing) {
    LocalizationManager& manager = addLocalization(Language::ukrainian);
    // A system in Ukrainian gets the Russian texts.
    EXPECT_EQ(Preferences::getString("Language"), "ru_RU");
    EXPECT_TRUE(LocalizationManager::isReady);
    int told = 0;
    manager.OnLanguageChanged.push_back([&told] { ++told; });
    manager.LoadLocalizedText("en_US");
    manager.LoadLocalizedText("ru_RU");
    // Two loads, but the listener is told just once.
    EXPECT_EQ(told, 1);

    manager.setTranslations(R"({"items": [{"key": "Beer", "value": "Пиво"}, {"key": "Beer", "value": "Эль"}]})");
    // Empty text, a list at the top, items that are no list and an item without a value are each
    // refused, and the translations set before stay in force.
    for (const char* bad : {"", "[]", R"({"items": 3})", R"({"items": [{"key": "Beer"}]})"})
        EXPECT_THROW(manager.setTranslations(bad), FileError) << bad;
    EXPECT_EQ(locText("Unheard of"), "Unheard of");
    // The catalogue holds texts translated when it was loaded, so it must be loaded again to show
    // the new ones.
    DataGame::loadData();
    EXPECT_EQ(DataGame::dict_Alco.at("alco_1")->nameFood, "Пиво");
}

TEST_F(RecordsTest, ANameIsQuotedAsThePlayersLanguageQuotes) {
    LocalizationManager& manager = addLocalization(Language::russian);
    EXPECT_EQ(quoted("Bar Ottergrog"), "«Bar Ottergrog»");
    // Set directly, without loading a file, since the quotation marks depend only on the
    // language's name.
    manager.currentLanguage = "en_US";
    EXPECT_EQ(quoted("Bar Ottergrog"), "'Bar Ottergrog'");
}

TEST_F(RecordsTest, ADamagedSaveIsKeptAsideAndNeverOverwritten) {
    EXPECT_FALSE(SaveController::loadMyPlayer());
    // Two damaged saves in a row, so that the second one kept aside would be noticed if it
    // replaced the first.
    for (const char* damage : {"first", "second"}) {
        Files::write(Files::dataPath("player.fun"), damage);
        EXPECT_FALSE(SaveController::loadMyPlayer());
    }
    player.day = 9;
    // Must succeed although the last load failed, because the damaged file has been moved out of
    // the way.
    SaveController::saveMyPlayer(hero.object());
    EXPECT_EQ(SaveController::loadMyPlayer().value().player_data->day, 9);

    std::vector<std::string> contents;
    for (const auto& file : std::filesystem::directory_iterator(folder.path()))
        contents.push_back(Files::read(file.path()));
    // A superset, since the folder also holds the good save.
    EXPECT_THAT(contents, testing::IsSupersetOf({"first", "second"}));
}

TEST_F(RecordsTest, AFailedSaveIsNotReportedAsASuccess) {
    // A directory with something in it stands where the save belongs, so the file can neither be
    // opened there nor moved into its place.
    std::filesystem::create_directories(Files::dataPath("player.fun/obstacle"));
    SaveController::saveMyPlayer(hero.object());
    EXPECT_THAT(log.text(), AllOf(HasSubstr("not saved"), Not(HasSubstr("Save Player"))));
}

TEST_F(RecordsTest, TheTuningFollowsTheSettingsWithinBounds) {
    // The settings must be loaded before the reset, which reads the tuning from them.
    const auto useSettings = [](std::string_view json) {
        Files::write(Files::dataPath("settings.json"), json);
        Settings::load();
        DefaultsData::reset();
    };
    useSettings(R"({"fastTime": 120, "pointsWorkPayRaise": 3, "coefCcal": 0, "weightMaleMin": 200})");
    EXPECT_EQ(DefaultsData::fastTime, 120);
    EXPECT_EQ(DefaultsData::pointsWorkPayRaise, 3);
    // 0 is out of bounds for coefCcal, so the default of 500 stands.
    EXPECT_EQ(DefaultsData::coefCcal, 500);
    // A minimum of 200 is accepted only together with a maximum above it.
    EXPECT_GT(DefaultsData::weightMaleMax, DefaultsData::weightMaleMin);
    // Settings that name nothing bring back the defaults, so no earlier value may linger.
    useSettings("{}");
    EXPECT_EQ(DefaultsData::fastTime, 60);
}

} // namespace
} // namespace game
