/*
 * Plays a whole life toward the goal lists, one decision at a time. beginLife creates the hero,
 * has a Student go through the tutorial and then draws up the ambitions; finishList repeats
 * makeMove until the list asked for is done. A move tries its activities in a fixed order, and
 * each one either does something and returns true or declines and leaves the turn to the next.
 * Needs and open targets are read afresh from the player's record; the object itself remembers
 * mainly the lists finished and the ambitions left.
 */
#include "player/Climber.h"

#include "core/GameTime.h"
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "player/Student.h"
#include "world/BuildObject.h"

#include <algorithm>
#include <ranges>

namespace game {
namespace {

using GameTime::hours;

constexpr const char* kFirstCourse = "course_7";
constexpr const char* kFirstJob = "job_12";
// Both are open day and night.
constexpr const char* kDiner = "id_d1_fastfood_1";
constexpr const char* kGym = "id_d1_fitness_2";

// Time for breakfast, the way and an early start.
constexpr float kMorningMinutes = hours(3);
constexpr float kRisingOnADayOff = hours(7);
constexpr float kBedtime = hours(22);

constexpr float kFull = 100;
// In each pair the first value starts the activity and the second ends it, so that it is not taken
// up again after every small loss.
constexpr float kHungryBelow = 15, kSatedFrom = 80;
constexpr float kTiredBelow = 20, kFitFrom = 60, kRestedFrom = 95;
constexpr float kGloomyBelow = 10;
// What a point of mood and a minute are worth in choosing a dish, in points of food and in money.
constexpr float kWorthOfMood = 3, kWorthOfAMinute = 0.3f;
// Kept back for the rent and for meals.
constexpr double kReserve = 400;

float now() {
    return playerData().timeValue;
}

float risingTime() {
    // A shift that starts at 9 means rising at 6; a day off, at 7.
    return Player::hasShiftToday() ? hours(playerData().jobData->workTimes.start) - kMorningMinutes : kRisingOnADayOff;
}

// What the lists up to that one still ask of that kind; 0 for nothing.
int amountWanted(typeOfTarget type, int lastList) {
    // The largest open amount, not the sum: open targets of 20 and 35 give 35.
    int most = 0;
    for (const auto& list : playerData().setsOfGoals | std::views::values | std::views::take(lastList))
        for (const auto& [number, target] : list->dict_targets)
            if (target->type == type && !target->completed)
                most = std::max(most, target->count_actions);
    return most;
}

bool isQualifiedFor(const Job& job) {
    return std::ranges::all_of(job.requirements, [](const auto& need) {
        return GlobalFunctions::checkPointsPlayer(need.first, need.second, avatar());
    });
}

float tastiness(const ActionMyPlayer& dish) {
    const PlayerData& record = playerData();
    const float food = std::min(dish.food, kFull - record.food);
    const float mood = std::min(dish.emotions, kFull - record.emotions);
    // With food at 70 and mood at 95, a dish of 50 food and 10 mood counts as 30 and 5. At a price
    // of 20 and 30 minutes that is (30 + 15) / (20 + 9), about 1.55. On a full stomach it is 0,
    // whatever the dish does for the mood.
    return food <= 0 ? 0 : (food + mood * kWorthOfMood) / static_cast<float>(dish.price + dish.time * kWorthOfAMinute);
}

} // namespace

void Climber::beginLife(sex gender) {
    player_.createHero(gender);
    Student student(player_.game, {.course = kFirstCourse, .job = kFirstJob});
    do {
        // One tutorial step at a time, so that lists finished on the way are noted at once. The
        // number falls back to 0 when the tutorial is over.
        student.studyUntil(playerData().task_tutorial_number + 1);
        noteFinishedLists();
    } while (playerData().task_tutorial_number != 0);
    ambitions_ = ambitionsOfALife();
}

void Climber::finishList(int number) {
    while (listsFinished_ < number) {
        if (playerData().day > kLastDay)
            throw DriverError(format("list {} is still open after {} days", listsFinished_ + 1, kLastDay));
        if (isInside(typeBuilds::hospital))
            throw DriverError("this way of life leads to the hospital");
        makeMove();
        noteFinishedLists();
    }
}

void Climber::noteFinishedLists() {
    for (const auto& [id, list] : playerData().setsOfGoals)
        if (list->completed && list->number > listsFinished_)
            onListFinished(listsFinished_ = list->number);
}

void Climber::makeMove() {
    const int charmForThisList = amountWanted(typeOfTarget::points_charm, listsFinished_ + 1);
    const int charmForAll = amountWanted(typeOfTarget::points_charm, kLastList);
    // The first activity that returns true ends the move. Charm for the current list comes before
    // reading, while charm that only later lists ask for fills what time is left.
    if (!(work() || sleep() || eat() || changeJob() || pursueAmbition() || attendLecture() || train(charmForThisList) ||
          read() || train(charmForAll)))
        relax();
}

bool Climber::work() {
    const Job& job = *playerData().jobData;
    if (!Player::hasShiftToday() || job.lateToWorkToday != answer::none || now() < risingTime() ||
        now() >= hours(job.workTimes.end))
        return false;
    haveMeal();
    // Full effort while a list up to the current one still wants a raise.
    player_.workShift(amountWanted(typeOfTarget::salaryIncrease, listsFinished_ + 1) > 0 ? kFullEffort : effort_);
    return true;
}

bool Climber::sleep() {
    const bool night = now() >= kBedtime || now() < risingTime();
    if (night && playerData().energy < kRestedFrom) {
        // Both conditions are needed because the clock starts over at midnight: 23:00 fails the
        // first and 2:00 the second. The rising time is asked anew each time, so after midnight
        // the new day's shift decides.
        player_.sleepUntil([] { return now() < kBedtime && now() >= risingTime(); });
    } else if (night) {
        // Too rested to sleep at night, so the time is passed in another way.
        if (!read())
            relax();
    } else if (playerData().energy < kTiredBelow && playerData().food >= kHungryBelow) {
        // Energy gained per minute; the lower bound of 1 prevents a division by zero.
        const auto nap = [](const ActionMyPlayer& action) { return action.energy / std::max(action.time, 1.0f); };
        while (playerData().energy < kFitFrom && now() < kBedtime && doAtHome(nap)) {
        }
    } else {
        return false;
    }
    return true;
}

bool Climber::eat() {
    if (playerData().food >= kHungryBelow)
        return false;
    haveMeal();
    // If the meal did not still the hunger, the move passes on to the next activity.
    return playerData().food >= kHungryBelow;
}

void Climber::haveMeal() {
    while (playerData().food < kSatedFrom) {
        player_.enter(kDiner);
        // Nothing worth eating ends the meal early; without this the loop would not end.
        if (!player_.doBestAction(tastiness))
            return;
    }
}

bool Climber::changeJob() {
    const Job& present = *playerData().jobData;
    if (!present.finishWorkToday)
        return false;
    // The requirements that the catalogue holds allow for rhetoric only as of the last look at the offers.
    if (std::exchange(rhetoricAtLastLook_, playerData().points_rhetoric) != playerData().points_rhetoric) {
        player_.goOut();
        player_.openApplication("job");
    }
    // Raises are lost with the job, so only a list makes it take less than it has.
    const int wanted = amountWanted(typeOfTarget::getJobProfit, listsFinished_ + 1);
    // Raises count: 100 a day at 1.6 is 160. If a list wants 150, the bar falls to 149, so a job
    // at 150 is taken. At 1.3 the pay is 130, already lower, and stays the bar.
    double pay = present.profitDay * present.coefProfitWork;
    if (present.profitDay < wanted)
        pay = std::min<double>(pay, wanted - 1);
    std::string best;
    for (const auto& [id, job] : DataGame::dict_Jobs) {
        const bool suits = job->lineOfWork == lineOfWork::design || job->lineOfWork == lineOfWork::politics;
        if (suits && job->profitDay > pay && isQualifiedFor(*job)) {
            // Raising the bar with each find leaves the best paid job at the end; of equal ones
            // the first stays.
            pay = job->profitDay;
            best = id;
        }
    }
    if (best.empty())
        return false;
    player_.takeJob(best);
    onAchievement("the job " + playerData().jobData->name);
    return true;
}

bool Climber::pursueAmbition() {
    // Also drops what was fulfilled in some other way, so nothing is bought a second time.
    while (!ambitions_.empty() && ambitions_.front().isFulfilled())
        ambitions_.erase(ambitions_.begin());
    if (ambitions_.empty())
        return false;
    const Ambition& next = ambitions_.front();
    // A look at 300 waits for a balance of 700. The front entry holds up all behind it, even
    // cheaper ones.
    if (playerData().balance < next.price + kReserve || !next.isWithinReach())
        return false;
    next.pursue(player_);
    // Without this check a purchase that fails silently would be tried again and again.
    if (!next.isFulfilled())
        throw DriverError("nothing came of buying " + next.name);
    onAchievement(next.name);
    return true;
}

bool Climber::attendLecture() {
    for (const auto& [id, course] : playerData().courses) {
        if (!course->done) {
            player_.attendLecture(id);
            return true;
        }
    }
    return false;
}

bool Climber::train(int charmWanted) {
    const PlayerData& record = playerData();
    if (record.getCharm().total() >= charmWanted || record.balance < kReserve)
        return false;
    // Too tired to set out, so rest on the couch first; once inside the gym, training goes on
    // below this level.
    if (!isInside(kGym) && record.energy < kFitFrom)
        return doAtHome([](const ActionMyPlayer& action) { return action.typeItem == typeItem::couch; });
    player_.enter(kGym);
    return player_.doBestAction([](const ActionMyPlayer& action) {
        const bool gloomy = playerData().emotions < 2 * kGloomyBelow;
        // Below a mood of 20 the product favours exercise that also cheers up, and one without any
        // mood gain scores 0. Otherwise calories per minute decide.
        return gloomy ? action.emotions * action.calories : action.calories / std::max(action.time, 1.0f);
    });
}

bool Climber::read() {
    for (const auto& [id, book] : playerData().books) {
        if (!book->complete) {
            player_.readForAnHour(id);
            return true;
        }
    }
    return false;
}

void Climber::relax() {
    // When home offers nothing, half an hour of waiting still moves the clock on.
    if (!doAtHome(&ActionMyPlayer::emotions))
        player_.wait(GameTime::kMinutesPerHour / 2);
}

bool Climber::doAtHome(const Player::Worth& worth) {
    // doBestAction chooses among the actions on show, so those of the home have to be brought up
    // first.
    player_.showHomeActions();
    return player_.doBestAction(worth);
}

} // namespace game
