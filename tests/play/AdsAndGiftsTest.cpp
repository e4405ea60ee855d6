/*
 * Plays through rewarded and midnight advertisements and the daily gift in a running game, with
 * the built-in network showing the cards. The helpers ask hub() and playerData() anew on each
 * call, because several tests restart the game and must then read the new run. A boost is judged
 * by the change in the player's data, and the choice of units by what a launch writes to the log.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DataGame.h"
#include "data/Items.h"
#include "data/PlayerData.h"
#include "platform/ads/BuiltInAds.h"
#include "platform/analytics/FileAnalytics.h"
#include "platform/storage/Files.h"
#include "services/AdsManager.h"
#include "support/PlayTest.h"
#include "world/BuildObject.h"

namespace game {
namespace {

class AdsAndGiftsTest : public PlayTest {
protected:
    void SetUp() override { beginFreePlay(); }

    static AdsManager& ads() { return *hub().adsManager; }
    static BuiltInAds& network() { return *ads().object().get<BuiltInAds>(); }
    static bool logged(const std::string& event) {
        // Reads the whole analytics file, so an event counts whenever it was written.
        return contains(Files::read(Files::dataPath(FileAnalytics::kFileName)), event);
    }

    void watchToTheEnd() {
        // The finishing button stays disabled until the countdown is over, so tapping earlier
        // would earn nothing.
        game.wait(BuiltInAds::kCountdownSeconds);
        game.tap("AdCard/button_finishAndClose");
    }

    void watch(TypeAds type, TypePoints points = TypePoints::none, double money = 0) {
        // A shown advertisement is not offered again at once, so a repeated type has to wait for
        // the next one to load.
        waitFor([type] { return AdsManager::offers(type); });
        ads().ShowRewardedAd(type, points, money);
        watchToTheEnd();
    }

    // Launches the game on that day of January, and returns the money that it gives.
    double giftOn(int day) {
        // The balance is read before the restart and again after it, so the difference is what the
        // launch itself paid. The date must be set first, since the new run reads it as it starts.
        const double before = playerData().balance;
        game.options.date = DateTime::fromDate(2027, 1, day);
        game.restart();
        game.wait(14);
        return playerData().balance - before;
    }
};

TEST_F(AdsAndGiftsTest, TimeStandsStillDuringAnAdvertisementAndClosingEarlyEarnsNothing) {
    playerData().energy = 30;
    tapWhenReady("button_FullIndicators");
    const float minute = playerData().timeValue;
    // Four seconds are less than the countdown, so the card is still open, the game's clock stands
    // and the button behind it is covered.
    game.wait(4);
    EXPECT_EQ(playerData().timeValue, minute);
    EXPECT_TRUE(disabled("AdCard/button_finishAndClose"));
    EXPECT_TRUE(contains(game.tapObstacle("Button_MobileMenu"), "covered"));
    game.tap("AdCard/button_close");
    game.wait(2);
    EXPECT_GT(playerData().timeValue, minute);
    // Closing early must not raise the energy above the 30 it started from.
    EXPECT_LE(playerData().energy, 30);

    game.tap("button_FullIndicators");
    watchToTheEnd();
    EXPECT_GT(playerData().energy, 99);
    EXPECT_TRUE(logged("rewarded_ads_fullIndicators"));
    EXPECT_FALSE(AdsManager::offers(TypeAds::fullIndicators));
}

TEST_F(AdsAndGiftsTest, EachBoostIsGranted) {
    // A full copy, so that the later comparisons are made with the values from before the boosts.
    const PlayerData before = playerData();
    hub().movePlayerInThePlace(building("id_d1_bar_2"), 0);
    avatar().saveNewCar(*DataGame::dict_Cars.at("Car_1A"));
    const auto car = playerData().cars.back().second;
    car->petrol = 0;
    tapWhenReady("button_cars");
    tapWhenReady("button_RefuelAllCars");
    watchToTheEnd();
    watch(TypeAds::getMoneyBonus, TypePoints::none, 300);
    watch(TypeAds::getPlayerPoints, TypePoints::points_IT);
    watch(TypeAds::getPlayerPoints, TypePoints::points_music);
    EXPECT_EQ(car->petrol, 50);
    EXPECT_EQ(playerData().balance, before.balance + 300);
    // The same type of advertisement is expected to give 2 points for IT and to leave the music
    // points as they were.
    EXPECT_EQ(playerData().points_IT, before.points_IT + 2);
    EXPECT_EQ(playerData().points_music, before.points_music);
}

TEST_F(AdsAndGiftsTest, AFailedShowReloadsAndAFailedLoadHidesOnlyItsOwnBoost) {
    errorsAreFailures = false;
    network().showFault = true;
    // The fault depends on the unit's name. The failed show leads to a new load, which fails for
    // the money bonus alone, while fullIndicators stays on offer.
    network().loadFault = [](const AdRequest& request) {
        return contains(request.unit, "getMoneyBonus") ? "no fill" : "";
    };
    ads().ShowRewardedAd(TypeAds::getMoneyBonus, TypePoints::none, 300);
    game.wait(2);
    EXPECT_FALSE(game.find("AdCard"));
    EXPECT_FALSE(AdsManager::offers(TypeAds::getMoneyBonus));
    EXPECT_TRUE(AdsManager::offers(TypeAds::fullIndicators));
}

TEST_F(AdsAndGiftsTest, SettingsChooseTheUnitsAndCanStopAdvertisementsAltogether) {
    const auto launchWith = [this](const std::string& settings) {
        Files::write(Files::dataPath("settings.json"), settings);
        // Remembers the log's length so that only the lines of the new launch are compared, not
        // those of earlier settings.
        const std::size_t from = log.text().size();
        relaunch();
        return log.text().substr(from);
    };
    const std::string own = launchWith(R"({"rewardedAd_getMoneyBonus_1_Android": "unit-7"})");
    // Only the named unit is replaced; the daily one keeps its usual name.
    EXPECT_TRUE(contains(own, "built-in, unit-7") && contains(own, "built-in, everyDay_1_Android")) << own;
    const std::string tests = launchWith(R"({"testModeAds": true})");
    EXPECT_TRUE(contains(tests, "built-in, test_adRewardedUnitId_Android") &&
                contains(tests, "built-in, test_adUnitId_Android") && !contains(tests, "rewardedAd_"))
        << tests;
    const std::string none = launchWith(R"({"testModeVideo": true})");
    // With testModeVideo nothing is loaded at all, and the buttons that offer advertisements are
    // gone as well.
    EXPECT_FALSE(contains(none, "Loading the")) << none;
    EXPECT_FALSE(game.find("button_FullIndicators") || game.find("Button_OffersAds"));
}

TEST_F(AdsAndGiftsTest, FromTheThirdDayEachMidnightBringsAnAdvertisement) {
    for (const int day : {2, 3, 4}) {
        // 1439 is the last minute of a day, 24 * 60 - 1, so midnight follows at once.
        playerData().timeValue = 1439;
        waitFor([day] { return playerData().day == day; });
        ASSERT_EQ(game.find("AdCard") != nullptr, day >= 3);
        if (day >= 3)
            game.tap("AdCard/button_close");
    }
    EXPECT_TRUE(logged("interstitial_ads_everyDay"));
}

TEST_F(AdsAndGiftsTest, TheDailyGiftGrowsOverAStreakOfCalendarDays) {
    EXPECT_EQ(giftOn(1), 0);
    // The game's own day decides whether gifts are given at all: on the same calendar date, day 3
    // pays what the first launch did not.
    playerData().day = 3;
    // A second launch, a missed day, a clock set back, and the streak's end.
    const std::pair<int, double> launches[] = {{1, 100}, {1, 0}, {2, 250}, {4, 100}, {3, 0}, {5, 250}};
    for (const auto& [day, money] : launches)
        EXPECT_EQ(giftOn(day), money) << day;
    playerData().currentDayGift = 7;
    EXPECT_EQ(giftOn(6), 5000);
    EXPECT_TRUE(game.shows("The daily reward. Day 7."));
    // The seventh gift ends the streak, and the next day begins again at 100.
    EXPECT_EQ(giftOn(7), 100);
}

using NewGameGiftTest = PlayTest;

TEST_F(NewGameGiftTest, TheRunThatBeganANewGameGivesNoGift) {
    beginNewGame();
    playerData().day = 3;
    game.wait(14);
    // The counter moves on with each gift, so 1 means that none was given in this run.
    EXPECT_EQ(playerData().currentDayGift, 1);
    relaunch();
    game.wait(11);
    EXPECT_EQ(playerData().currentDayGift, 2);
}

} // namespace
} // namespace game
