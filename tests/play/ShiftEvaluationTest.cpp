/*
 * Runs whole workdays on the game's clock and checks what the player is paid, how the job's rating
 * moves and when the job is lost. hire() puts a fresh job into the player's data, a test writes in
 * by hand what the day's work would have left there, and payAt() runs the clock to a minute and
 * returns the balance gained on the way. The rota starts on its first day at hiring, so expected
 * days count from there.
 */
#include "core/MyPlayer.h"
#include "support/ClockTest.h"

namespace game {

class ShiftEvaluationTest : public ClockTest {
protected:
    // A job in IT at 200 a day that begins today.
    static Job& hire(WorkDays days, WorkTimes times) {
        // The player's data owns the job, so the returned reference is good until the next hire()
        // replaces it.
        Job& job = *(playerData().jobData = std::make_shared<Job>());
        job.id = job.name = job.idCompany = "job";
        job.lineOfWork = lineOfWork::IT;
        job.profitDay = 200;
        job.workDays = days;
        job.workTimes = times;
        job.dayWork = playerData().day;
        job.dayGraph = 1;
        return job;
    }

    double payAt(float minute) {
        const double before = playerData().balance;
        tickTo(minute);
        return playerData().balance - before;
    }
};

TEST_F(ShiftEvaluationTest, TheDayIsGradedOnceAnHourAfterTheShift) {
    struct Case {
        answer late;
        double done, pay;
        int rating, points;
    };
    // clang-format off
    const Case cases[] = {
        {answer::none, 0,   0,   -2, 0},
        {answer::yes,  140, 160, -1, 1},
        {answer::no,   59,  200, -1, 0},
        {answer::no,   60,  200, 0,  0},
        {answer::no,   75,  200, 0,  1},
        {answer::no,   110, 200, 1,  1},
        {answer::no,   135, 200, 2,  1},
    };
    // clang-format on
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Job& job = hire({5, 2}, {9, 18});
        job.lateToWorkToday = each.late;
        job.doneWorkToday = each.done;
        playerData().points_IT = 0;

        EXPECT_EQ(payAt(at(18, 59)), 0);
        EXPECT_EQ(payAt(at(19)), each.pay);
        // The pay is already in. If this extra minute graded the day again, the first row would
        // end at -4 instead of -2.
        passMinutes(1);
        EXPECT_EQ(job.pointsWork, each.rating);
        EXPECT_EQ(playerData().points_IT, each.points);
    }
}

TEST_F(ShiftEvaluationTest, ThreeMissedDaysEndInAFiringThatIsSaved) {
    hire({5, 2}, {15, 23});
    avatar().saveData();
    for (int day = 1; day <= 3; ++day) {
        EXPECT_FALSE(savedRecord()->jobData->id.empty());
        tickTo(at(23, 50));
        // The third day gets no midnight, so the firing must already be saved at 23:50.
        if (day < 3)
            passMidnight();
    }
    EXPECT_TRUE(savedRecord()->jobData->id.empty());
}

TEST_F(ShiftEvaluationTest, ALateShiftIsPaidEvenWhenAJourneySkipsItsEvaluation) {
    Job& job = hire({5, 2}, {10, 22});
    job.lateToWorkToday = answer::no;
    job.doneWorkToday = 70;
    EXPECT_EQ(payAt(at(24, 10)), 200);
}

TEST_F(ShiftEvaluationTest, TheRaiseShownIsWhatTheDailyPayGrowsBy) {
    Job& job = hire({5, 2}, {9, 18});
    job.pointsWork = 5;
    job.lateToWorkToday = answer::no;
    job.doneWorkToday = 120;
    playerData().points_intellect = 50;

    EXPECT_EQ(payAt(at(19)), 300);
    EXPECT_EQ(playerData().count_jobIncreases, 1);
    expectMessage("You got a salary increase for a good job 30$");
}

TEST_F(ShiftEvaluationTest, TheTimetableFollowsTheRota) {
    // Gives one letter for each day listed; a start hour of 0 reads as a day off.
    const auto week = [] {
        std::string days;
        for (const auto& [day, entries] : avatar().getTimeTable())
            days += entries.at("job").startHour != 0 ? 'W' : '-';
        return days;
    };
    hire({5, 2}, {9, 18});
    passMidnight();
    EXPECT_EQ(week(), "WWWW--W");
    hire({2, 2}, {22, 6});
    EXPECT_EQ(week(), "WW--WW-");
    passMidnight();
    passMidnight();
    EXPECT_EQ(week(), "--WW--W");
    EXPECT_FALSE(avatar().checkWorkDay());
}

TEST_F(ShiftEvaluationTest, ANightShiftIsPaidTheMorningAfterItBegan) {
    Job& job = hire({2, 2}, {22, 6});
    std::vector<double> mornings;
    for (int day = 1; day <= 6; ++day) {
        mornings.push_back(payAt(at(7)));
        if (avatar().checkWorkDay()) {
            job.setLateToWorkToday(false, at(22));
            job.doneWorkToday = 70;
        }
        passMidnight();
    }
    // Days 1, 2, 5 and 6 of the rota are worked, and a shift pays at 7:00 the next day: days 1 and
    // 2 pay on mornings 2 and 3, day 5 on morning 6.
    EXPECT_EQ(mornings, (std::vector<double>{0, 200, 200, 0, 0, 200}));
}

} // namespace game
