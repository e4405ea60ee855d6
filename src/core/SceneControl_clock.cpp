/*
 * Runs the game clock: timer() lets one minute pass and schedules the next. Within a minute the
 * day rollover comes first, then the action, the needs, the lights, the work and the events, and
 * last the displayed time and balance. The later steps thus see a minute and a day that are
 * already corrected.
 */
#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/Records.h"
#include "services/AdsManager.h"

#include <cmath>

namespace game {
namespace {

using namespace GameTime;

constexpr float kMinutesBetweenEvents = 5;
constexpr int kFirstDayWithAdvertisement = 3;
constexpr float kLongActionMinutes = hours(4);

void advanceRota(Job& job, int today) {
    const auto [workingDays, daysOff] = job.workDays;
    job.checkWork = false;
    // Reads todayHoliday while it still holds the previous day's value, so this must come before
    // that is replaced below.
    job.yestodayHoliday = job.dayWork == today || job.todayHoliday;
    // With five working days and two off, dayGraph runs from 1 to 7 and then returns to 1; days 6
    // and 7 are off.
    job.dayGraph = job.dayGraph < workingDays + daysOff ? job.dayGraph + 1 : 1;
    job.todayHoliday = job.dayGraph > workingDays;
}

} // namespace

void SceneControl::timer() {
    if (hasAvatar())
        time_action();
    // The delay is worked out anew each time: at a speedTime of 10 the next minute comes after 0.1
    // seconds. Without an avatar the calls go on, but no time passes.
    callLater(1.0 / speedTime, &SceneControl::timer);
}

void SceneControl::time_action() {
    PlayerData& player = playerData();
    player.timeValue += 1;
    if (player.timeValue >= kMinutesPerDay) {
        // A journey may have carried the clock over the evaluation of a late shift.
        myPlayer->checkDataWorkAndSetPoints();
        updateDayTimer();
    }
    updateAction();
    updateIndicators(true);
    checkLightInCity(Lights::followClock, false);
    myPlayer->checkDataWorkAndSetPoints();
    // True at minutes 0, 5, 10 and so on. A time that the events compare for equality must be a
    // multiple of 5 to be met.
    if (std::fmod(player.timeValue, kMinutesBetweenEvents) == 0)
        events();
    events_UI();
    gameUI->updateTime();
    gameUI->updateBalance();
}

void SceneControl::updateDayTimer() {
    PlayerData& player = playerData();
    // Subtracting keeps the minutes beyond midnight that a journey may have added: 1450 becomes
    // 10, not 0.
    player.timeValue -= kMinutesPerDay;
    player.day += 1;
    const bool weekIsOver = player.dayWeek >= kDaysPerWeek;
    player.dayWeek = weekIsOver ? 1 : player.dayWeek + 1;
    if (weekIsOver) {
        myPlayer->writeRent();
        myPlayer->writeBillsForRealties();
        myPlayer->calculateTaxFromBusiness();
    }
    advanceRota(*player.jobData, player.day);
    myPlayer->calculateProfitFromBusiness();
    myPlayer->updateWeight();
    player.bankData->updateBankDay(*myPlayer);
    // Only now: a save from the middle of the rollover would repeat or skip payments when it is loaded.
    myPlayer->saveData();

    if (player.day >= kFirstDayWithAdvertisement && adsManager->dict_interstitialADS.contains(TypeAds::everyDay)) {
        interruptLongAction();
        adsManager->ShowInterstitialAd(TypeAds::everyDay);
    }
}

void SceneControl::interruptLongAction() {
    if (selectedAction && selectedAction->type == typeActions::action && selectedAction->time >= kLongActionMinutes)
        gameUI->cancelAction(false);
}

void SceneControl::events_UI() {
    gameUI->button_FullIndicators->setActive(AdsManager::offers(TypeAds::fullIndicators));
}

} // namespace game
