/*
 * Decides whether something happens to the player unasked: a warning of low needs, an admission to
 * hospital, a reminder of work, a text message, or a date that starts or is missed. events() hands
 * the same minute of the day to the checks in a fixed order, and each decides for itself from the
 * player and the hub. The reminder and the text message depend on an exact minute, which keeps
 * them from coming again at the next call.
 */
#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/Build.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "panels/Panel_Moving.h"
#include "platform/system/Random.h"
#include "world/BuildObject.h"
#include "world/Human.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game {
namespace {

using namespace GameTime;
using GlobalFunctions::locText;

constexpr float kLowNeed = 15;
constexpr float kSickHealth = 50;
constexpr float kMinutesToHospital = 60;
constexpr float kReminderLead = hours(2);

constexpr std::array kTextingTimes{hours(10), hours(14), hours(18), hours(22)};
constexpr int kTextingOdds = 5;
constexpr int kSympathyToText = 30;
constexpr int kFriendshipToText = 25;
constexpr int kMissedDatePenalty = 10;

bool onTheHour(float minute) {
    return std::fmod(minute, hours(1)) == 0;
}

void warnOfLowNeeds(float minute) {
    const PlayerData& player = playerData();
    const bool exhausted = player.energy <= kLowNeed && player.food <= kLowNeed;
    const bool indoors = player.currentBuild && !isInside(typeBuilds::hospital);
    // Midnight is left out. Otherwise the warning returns on every full hour while both needs stay
    // at 15 or lower.
    if (exhausted && indoors && minute > 0 && onTheHour(minute) && !hub().choosedHuman)
        showMessage(
            locText("If you do not raise the indicators of your hero, he will begin to lose health and will end "
                    "up in the hospital."),
            locText("Info"));
}

void admitToHospital(float minute) {
    const PlayerData& player = playerData();
    const bool sick = player.health > 0 && player.health < kSickHealth;
    const bool riding = gameUI().panel_Moving->get<Panel_Moving>()->destination() != nullptr;
    const bool busy = hub().mode != modeGame::none || hub().choosedHuman || riding;
    if (minute <= 0 || !sick || busy || isInside(typeBuilds::hospital) || !sceneData().hospital)
        return;

    hub().movePlayerInThePlace(*sceneData().hospital, kMinutesToHospital);
    // The visit may leave the player outside any building, so the price is read only when there is
    // one.
    if (player.currentBuild)
        showMessage(format("{0}. {1} {2}$.", locText("You got sick and were admitted to the hospital"),
                           locText("The price for treatment"), numberText(player.currentBuild->priceVisit)),
                    locText("Hospital"));
}

// A job taken from the catalogue names its workplace by the company alone.
bool atWork(const PlayerData& player) {
    const auto& building = player.currentBuild;
    return building && (building->idBuild == player.jobData->idBuild || building->workHere(player));
}

void remindOfWork(float minute) {
    const PlayerData& player = playerData();
    const auto job = player.jobData;
    // A shift that starts at 9:00 is announced at minute 420, which is 7:00.
    if (minute != hours(job->workTimes.start) - kReminderLead)
        return;

    // checkHoliday() gets a local copy, so whatever it does with the number leaves the job's own
    // dayGraph as it is.
    int rotaDay = job->dayGraph;
    const bool nightShift = job->workTimes.endsAfterMidnight();
    if (player.day < job->dayWork || job->checkHoliday(rotaDay, player.dayWeek, nightShift)) {
        showMessage(locText("Today is a day off!"));
    } else if (!job->id.empty() && !atWork(player)) {
        showMessage(locText("The working day will start in 2 hours."));
        if (hub().speedTime > 1)
            hub().speedTime = DefaultsData::fastTime_2 / 2;
        hub().interruptLongAction();
    }
}

bool feelsLikeTexting(const Human& person) {
    const bool fond = person.pointsSympathy >= kSympathyToText || person.pointsFriend >= kFriendshipToText;
    return playerData().contacts.contains(person.id) && !person.checkEventSMS && (fond || DefaultsData::testModeGame);
}

void receiveTextMessage(float minute) {
    // Only the exact minutes 600, 840, 1080 and 1320 pass; at other times nobody writes.
    if (std::ranges::find(kTextingTimes, minute) == kTextingTimes.end())
        return;
    const bool lucky = Random::range(0, kTextingOdds) == 1 || DefaultsData::testModeGame;
    if (!lucky || hub().type_place == TypePlace::dialog)
        return;

    std::vector<Human*> senders = sceneData().contactPeople();
    // The draw is made among those who would write, so an unsuitable contact cannot use up the
    // chance.
    std::erase_if(senders, [](const Human* person) { return !feelsLikeTexting(*person); });
    if (senders.empty())
        return;
    Human& sender = *Random::pick(senders);
    sender.sendTextMessage(sender.getRandomSMS());
    // feelsLikeTexting() turns this person down for as long as the flag stays set.
    sender.checkEventSMS = true;
}

void missDate(Human& partner) {
    partner.sendTextMessage(locText("You haven't come on a date! Don't call me anymore!"));
    partner.pointsSympathy -= kMissedDatePenalty;
    partner.pointsFriend -= kMissedDatePenalty;
    // Saved after the points are lowered, so that the penalty is part of what is saved.
    avatar().save_Contacts(partner);
    partner.del_date();
}

void checkDate(float minute) {
    Human* partner = avatar().human_dating;
    if (!partner || !partner->awaitsDate())
        return;

    // Counted from the midnight that began the day of the date, so the count goes on past the next
    // one. For a date on day 3, 1:00 on day 4 gives 1440 + 60 = 1500. Before the day of the date
    // the result is negative.
    const float sinceDateDay = float((playerData().day - partner->day_date) * kMinutesPerDay) + minute;
    if (onTheHour(minute) && sinceDateDay == partner->time_date_sms_1)
        partner->sendTextMessage(locText("Hi, it's been 1 hour and you're not here. I'm still waiting a little bit and "
                                         "I'm leaving!"));
    // The reminder above needs an exact match and so comes once. The end is tested with "at
    // least", so a date is still given up at a later full hour when the clock has jumped over the
    // set one.
    if (onTheHour(minute) && sinceDateDay >= partner->time_date_finish)
        return missDate(*partner);

    // The checks run at multiples of 5, so the even minutes among them are those divisible by 10.
    const bool evenMinute = std::fmod(minute, 2.0f) == 0;
    // A settled bet or an open sub-list is still selected, but keeps nobody busy.
    const bool free = hub().mode != modeGame::doAction && !hub().choosedHuman && !gameUI().panel_Moving->activeSelf();
    // Arriving late is accepted until the check above has ended the date, but the player must be
    // in the agreed building.
    if (evenMinute && free && sinceDateDay >= partner->time_date && isInside(partner->build_date->idBuild)) {
        hub().clearAction();
        partner->initiate_date();
        gameUI().action_openPanelCharactersDialog(*partner);
    }
}

} // namespace

void SceneControl::events() {
    // The way to the hospital moves the clock; the later events still go by the minute at which they were due.
    const float minute = playerData().timeValue;
    warnOfLowNeeds(minute);
    admitToHospital(minute);
    remindOfWork(minute);
    receiveTextMessage(minute);
    checkDate(minute);
}

} // namespace game
