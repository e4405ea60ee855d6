#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// So many days of work in a row, then so many of rest.
struct WorkDays {
    int work = 0;
    int rest = 0;

    SAVED_TUPLE(work, rest)
};

// The hours at which a shift starts and ends.
struct WorkTimes {
    int start = 0;
    int end = 0;

    bool endsAfterMidnight() const { return end < start; }
    // "09-18:00".
    std::string text() const { return format("{:02}-{:02}:00", start, end); }

    SAVED_TUPLE(start, end)
};

// A job offer, or the player's current job with the state of its working day.
struct Job {
    // Empty means no job, and then so is `idCompany`.
    std::string id;
    std::string idCompany;
    std::string idBuild;
    int numberDistrict = 0;
    std::string name;
    // The first working day.
    int dayWork = 0;
    // The position in the rota, from 1.
    int dayGraph = 0;
    // Collected toward the next pay raise.
    int pointsWork = 0;
    int lateToWorkCount = 0;
    bool todayHoliday = false;
    bool yestodayHoliday = false;
    // `none` until the player arrives.
    answer lateToWorkToday{};
    // Today's shift has been evaluated.
    bool checkWork = false;
    bool showWorkInfo = false;
    game::lineOfWork lineOfWork{};
    game::typeJob typeJob{};
    double profitDay = 0;
    double coefProfitWork = 1;
    // In percent.
    double doneWorkToday = 0;
    WorkDays workDays;
    WorkTimes workTimes;
    PointsTable requirements;
    // No shift is running.
    bool finishWorkToday = true;

    // A day's pay, with raises and the player's intellect.
    double getProfit(const PlayerData& playerData) const;
    // The key of the points that this line of work raises; null for none.
    const char* careerPoints() const;
    // Whether that is a day of rest. A rota position past the end starts again at 1.
    bool checkHoliday(int& rotaPosition, int dayWeek, bool nightGraph) const;
    // Notes the player's arrival, or with `clean` the end of the working day. Returns what to tell the player, if
    // anything.
    std::string setLateToWorkToday(bool clean, float timeValue);

    SAVED_FIELDS(Job, id, idCompany, idBuild, numberDistrict, name, dayWork, dayGraph, pointsWork, lateToWorkCount,
                 todayHoliday, yestodayHoliday, lateToWorkToday, checkWork, showWorkInfo, lineOfWork, typeJob,
                 profitDay, coefProfitWork, doneWorkToday, workDays, workTimes, requirements, finishWorkToday)
};

} // namespace game
