/*
 * Works out a job's pay, its career skill, its days off and the record of punctuality. A working
 * day is opened by the first arrival and closed by a call with `clean` set, which also readies the
 * record for the next day.
 */
#include "data/Job.h"

#include "core/GameTime.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"

namespace game {

using namespace GameTime;

double Job::getProfit(const PlayerData& playerData) const {
    // Each point of intellect adds one percent. A pay of 90 with a coefficient of 1 and 25 points
    // gives 112.5, and the half goes to the even 112.
    return roundHalfEven(profitDay * coefProfitWork * (1 + playerData.points_intellect / 100.0));
}

const char* Job::careerPoints() const {
    // The member hides the enum's name here, but a name before `::` is looked up as a type, so the
    // cases still work.
    switch (lineOfWork) {
    case lineOfWork::IT: return "points_IT";
    case lineOfWork::sales: return "points_sales";
    case lineOfWork::design: return "points_design";
    case lineOfWork::showBusiness:
    case lineOfWork::politics: return "points_popularity";
    case lineOfWork::sport: return "points_charm";
    default: return nullptr;
    }
}

bool Job::checkHoliday(int& rotaPosition, int dayWeek, bool nightGraph) const {
    // Day shifts of five and two rest at the weekend. Counting back from Monday, Sunday is 0.
    if (!nightGraph && workDays.work == 5 && workDays.rest == 2)
        return dayWeek == 6 || dayWeek == 7 || dayWeek == 0;
    // With 2 days of work and 2 of rest, positions 1 and 2 are work and 3 and 4 are rest. Position
    // 5 is set back to 1 in the caller's variable and is a work day.
    if (rotaPosition > workDays.work + workDays.rest) {
        rotaPosition = 1;
        return false;
    }
    return rotaPosition > workDays.work;
}

std::string Job::setLateToWorkToday(bool clean, float timeValue) {
    if (clean) {
        // Counts a day without any arrival, still `none`, as well as a late one.
        if (lateToWorkToday != answer::no)
            ++lateToWorkCount;
        lateToWorkToday = answer::none;
        finishWorkToday = true;
        return "";
    }

    const bool beforeTheEnd =
        timeValue < hours(workTimes.end) || (workTimes.endsAfterMidnight() && timeValue <= kMinutesPerDay);
    // Only the first arrival of a day is judged; later calls change nothing.
    if (lateToWorkToday != answer::none || !beforeTheEnd)
        return "";
    // Arriving exactly at the start is on time: for a start at 8, minute 480 passes and 481 is
    // late.
    const bool late = timeValue > hours(workTimes.start);
    lateToWorkToday = late ? answer::yes : answer::no;
    finishWorkToday = false;
    return late ? GlobalFunctions::locText("You're late for work...") : "";
}

} // namespace game
