/*
 * Hands out one gift per calendar day, checked from a timer that calls itself again every second.
 * The player's data holds the streak: the number of the next gift and the date on which it falls
 * due. That date moves on as soon as a gift is taken, so later checks on the same day do nothing.
 */
#include "services/DailyGiftManager.h"

#include "core/GameUI.h"
#include "core/Hub.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"
#include "platform/system/System.h"
#include "services/AnalyticsManager.h"

namespace game {
namespace {

constexpr int kFirstGameDay = 3;
constexpr int kSecondsBetweenChecks = 6;

} // namespace

// A `day` outside 1 to 7 makes `at` throw, so the caller checks the range first.
DailyGift DailyGiftManager::getDictGiftFromDay(int day) {
    // clang-format off
    const std::array<DailyGift, kStreakDays> gifts{{
        {100, "", 0},
        {250, "points_charm", 2},
        {500, "points_rhetoric", 4},
        {1000, "points_totalWork", 6},
        {2000, "points_business", 6},
        {3500, "points_charm", 6},
        {5000, "points_popularity", 8},
    }};
    // clang-format on
    return gifts.at(day - 1);
}

void DailyGiftManager::timer() {
    // The first check comes when the counter is 6, not at 0, and then at 12, 18 and so on.
    const bool timeToCheck = time_value > 0 && time_value % kSecondsBetweenChecks == 0;
    if (timeToCheck && !DefaultsData::firstLaunchGame && hasAvatar() && playerData().day >= kFirstGameDay)
        getEverydayGift();
    ++time_value;
    callLater(1, &DailyGiftManager::timer);
}

void DailyGiftManager::getEverydayGift() {
    PlayerData& player = playerData();
    const DateTime today = System::today();
    // The first gift ever, or a day was missed.
    if (today > player.nextDateGift) {
        player.currentDayGift = 1;
        player.nextDateGift = today;
    }
    const int day = player.currentDayGift;
    // A due date still ahead means that today's gift was taken, or that the calendar was set back.
    if (player.nextDateGift != today || day < 1 || day > kStreakDays)
        return;

    // The streak moves on first, so that no save can hold the one without the other.
    player.nextDateGift = today.addDays(1);
    player.getGiftToday = true;
    // Day 3 leads to 4, and day 7 gives 7 % 7 + 1 = 1, a new streak.
    player.currentDayGift = day % kStreakDays + 1;

    const DailyGift gift = getDictGiftFromDay(day);
    PointsTable rewards{{kMoneyKey, truncateToInt(gift.money)}};
    if (!gift.pointsKey.empty())
        rewards[gift.pointsKey] = gift.points;
    const std::string title = format("{} {}.", GlobalFunctions::locText("The daily reward. Day"), day);
    gameUI().openPanelGetReward(GlobalFunctions::colored(title, "yellow"), rewards);
    AnalyticsManager::log(format("daily_gift_{}", day));
}

} // namespace game
