/*
 * Builds the work timetable and judges each shift once it is over. `getTimeTable` lays out a week
 * from the job's rota, and the checks for work days and for a due evaluation read it.
 * `checkDataWorkAndSetPoints` then grades the shift, pays the salary, adds to the job's rating,
 * and ends in a firing, a raise or neither. The job's `checkWork` flag keeps a shift from being
 * evaluated twice.
 */
#include "core/GameTime.h"
#include "core/MyPlayer.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "world/Human.h"

namespace game {
namespace {

using namespace GameTime;
using GlobalFunctions::locText;

// The evaluation comes an hour after the shift, and at the latest at 23:50.
constexpr float kLastEvaluation = 1430;
// Percent of the day's work.
constexpr double kPoorWork = 60;
constexpr double kWorkForPoints = 75;
constexpr double kGoodWork = 110;
constexpr double kExcellentWork = 135;

constexpr double kLatePayShare = 0.8;
constexpr int kRatingToBeFired = -5;
constexpr int kTestModeRating = 9;
constexpr double kRaise = 1.1;

// The defaults stand for an ordinary day: no remarks, no change of rating, full pay.
struct Grade {
    std::string remarks;
    int rating = 0;
    double payShare = 1;
};

std::string line(const char* label) {
    return "\n" + locText(label);
}

// The first matching case wins, so someone who was late gets -1 and 80% of the pay even with 140%
// of the work done. On time, 50% gives -1, 100% gives 0, 120% gives 1 and 135% gives 2, all with
// full pay.
Grade grade(const Job& job) {
    const std::string displeasure = line("The employer is not happy with you...");
    if (job.lateToWorkToday == answer::none)
        return {line("You skipped work!") + displeasure, -2, 0};
    if (job.lateToWorkToday == answer::yes)
        return {line("You're late for work!") + displeasure, -1, kLatePayShare};
    if (job.doneWorkToday < kPoorWork)
        return {line("You have completed less than 60% of the work!") + displeasure, -1};
    if (job.doneWorkToday >= kGoodWork)
        return {line("You did a great job today!"), job.doneWorkToday >= kExcellentWork ? 2 : 1};
    return {};
}

// Returns a line break for each kind of points.
std::string creditWorkPoints(MyPlayer& worker, const Job& job) {
    std::string breaks;
    for (const char* key : {"points_totalWork", job.careerPoints()}) {
        // `careerPoints` may give a null key, which is skipped; the total work points are then the
        // only ones credited.
        if (key && job.doneWorkToday >= kWorkForPoints) {
            worker.updateParametr(key, 1);
            breaks += "\n";
        }
    }
    return breaks;
}

std::string grantRaise(PlayerData& player, Job& job) {
    // The old pay is read before the coefficient changes, so the message can show the difference.
    // Raises compound: a coefficient of 1.1 becomes 1.21. Resetting `pointsWork` makes the next
    // raise start from zero.
    const double oldPay = job.getProfit(player);
    player.count_jobIncreases += 1;
    job.pointsWork = 0;
    job.coefProfitWork *= kRaise;
    return format("{0} {1}$", line("You got a salary increase for a good job"),
                  numberText(job.getProfit(player) - oldPay));
}

bool isHoliday(const Job& job, int rotaDay, int dayWeek) {
    return job.checkHoliday(rotaDay, dayWeek, job.workTimes.endsAfterMidnight());
}

// Reads yesterday from a timetable that starts one day back, with the rota moved back by one as
// well. The first weekday wraps to the last one. On the first day, or before the rota has begun,
// there is no yesterday to ask about and the answer is false.
bool wasOffYesterday(const MyPlayer& worker) {
    const PlayerData& player = *worker.player_data;
    if (player.day < 2 || player.jobData->dayGraph < 1)
        return false;
    const int yesterday = player.day - 1;
    const int weekday = player.dayWeek > 1 ? player.dayWeek - 1 : kDaysPerWeek;
    return worker.getTimeTable(yesterday, weekday, 1).at(yesterday).at(player.jobData->id).isDayOff();
}

bool evaluationIsDue(const MyPlayer& worker) {
    const PlayerData& player = *worker.player_data;
    const Job& job = *player.jobData;
    if (job.id.empty() || job.workDays.work == 0 || job.workDays.rest == 0 || job.checkWork)
        return false;
    // A shift ending at 18 is judged from 19:00. One ending at 23 would be due at 24:00, which the
    // day's clock would not show, so the limit of 1430 minutes applies.
    if (player.day < job.dayWork || player.timeValue < std::min(hours(job.workTimes.end + 1), kLastEvaluation))
        return false;
    // The larger of the two values makes an unstarted rota count as its first day.
    if (job.finishWorkToday && isHoliday(job, std::max(job.dayGraph, 1), player.dayWeek))
        return false;
    // What is judged after a night shift is the shift that began yesterday.
    return !job.workTimes.endsAfterMidnight() || (job.dayWork != player.day && !wasOffYesterday(worker));
}

} // namespace

std::string TimeTableEntry::hoursText() const {
    return isDayOff() ? locText("Holiday") : WorkTimes{startHour, endHour}.text();
}

// A `day` or `dayWeek` of 0 means today, while `dayGraph` says how many days to step back in the
// rota. The result has a row for each of seven days if there is a job, and a date, if one is
// awaited, under the key 0, outside those days.
TimeTable MyPlayer::getTimeTable(int day, int dayWeek, int dayGraph) const {
    TimeTable table;
    if (const Human* partner = human_dating; partner && partner->awaitsDate()) {
        const Build& place = *partner->build_date;
        // The time is in minutes and is cut to the full hour: 1110 gives 18, so the entry runs
        // from 18 to 19.
        const int hour = truncateToInt(partner->time_date) / kMinutesPerHour;
        table[0]["date"] = {format("{0} {1} {2} {3} {4}", locText("Date with"), partner->nameHuman, locText("at the"),
                                   locText(place.nameOfPlace), place.company ? place.company->name : ""),
                            hour, hour + 1};
    }
    const Job& job = *player_data->jobData;
    if (job.id.empty())
        return table;

    int rotaDay = job.dayGraph - dayGraph;
    // A rota that has not started begins at day 1. Stepping back from day 1 lands on the last day
    // of the cycle, which is day 7 for five days of work and two of rest.
    if (job.dayGraph == 0)
        rotaDay = 1;
    else if (rotaDay == 0)
        rotaDay = job.workDays.work + job.workDays.rest;
    const int firstDay = day != 0 ? day : player_data->day;
    int weekday = dayWeek != 0 ? dayWeek : player_data->dayWeek;

    for (int each = firstDay; each < firstDay + kDaysPerWeek; ++each, weekday = weekday % kDaysPerWeek + 1) {
        TimeTableEntry& entry = table[each][job.id] = {job.name};
        // Days before the first working day keep an entry without hours and do not advance the
        // rota, but the weekday moves on in the loop header.
        if (job.dayWork < 1 || each < job.dayWork)
            continue;
        if (!job.checkHoliday(rotaDay, weekday, job.workTimes.endsAfterMidnight()))
            entry = {job.name, job.workTimes.start, job.workTimes.end};
        rotaDay += 1;
    }
    return table;
}

// Here `dayGraph` is an offset forward in the rota, unlike in `getTimeTable`.
bool MyPlayer::checkWorkDay(int dayGraph) const {
    const Job& job = *player_data->jobData;
    // The empty id must be ruled out first, since without a job the timetable has no row and `at`
    // would throw.
    if (job.id.empty() || isHoliday(job, job.dayGraph != 0 ? job.dayGraph + dayGraph : 1, player_data->dayWeek))
        return false;
    return !getTimeTable().at(player_data->day).at(job.id).isDayOff() || !job.finishWorkToday;
}

bool MyPlayer::workToday(const Build& build) const {
    return build.workHere(*player_data) && player_data->day >= player_data->jobData->dayWork && checkWorkDay();
}

bool MyPlayer::workToday() const {
    return player_data->currentBuild && workToday(*player_data->currentBuild);
}

void MyPlayer::checkHolidayToday() {
    player_data->jobData->todayHoliday = !checkWorkDay();
}

void MyPlayer::checkDataWorkAndSetPoints() {
    if (!evaluationIsDue(*this))
        return;
    // Its own share: a firing replaces the record's.
    const auto job = player_data->jobData;
    // Set before anything else happens, so a further call finds the evaluation done.
    job->checkWork = true;

    // The grade and the points both read `doneWorkToday`, so they come before it is reset. The
    // salary is also fixed before any raise, which therefore counts only from the next evaluation.
    auto [remarks, rating, payShare] = grade(*job);
    const std::string pointBreaks = creditWorkPoints(*this, *job);
    const double salary = roundHalfEven(job->getProfit(*player_data) * payShare);
    job->doneWorkToday = 0;
    job->pointsWork += rating + (DefaultsData::testModeGame ? kTestModeRating : 0);
    job->setLateToWorkToday(true, player_data->timeValue);
    updateBalance(salary);

    // Three skipped shifts in a row from a rating of 0 give -2, -4 and -6, and the third one costs
    // the job when test mode is off.
    if (job->pointsWork <= kRatingToBeFired) {
        player_data->jobData = std::make_shared<Job>();
        saveData();
        remarks += line("You were fired from your position due to delays and non-fulfillment of work duties.");
    } else if (job->pointsWork >= DefaultsData::pointsWorkPayRaise) {
        remarks += grantRaise(*player_data, *job);
    }
    showMessage(format("{0} {1}${2}{3}", locText("Your salary was"), numberText(salary), remarks, pointBreaks),
                job->name);
}

} // namespace game
