/*
 * Plays jobs through days of shifts and checks what the balance gains, when rent falls due and how
 * a job is lost. The helpers share the workplace that takeJob sets, so it must run before arrive
 * or workShift. A shift is worked by tapping actions, and earnedBy then lets the time pass to read
 * the pay, so the calls of a test go forward in game time.
 */
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "support/LifeTest.h"

namespace game {
namespace {

class WorkWeekTest : public LifeTest {
protected:
    // The job counts from tomorrow.
    void takeJob(const std::string& id) {
        // Copies the catalogue entry, because the next line writes to the job and the entry must
        // stay as loaded for a later takeJob.
        playerData().jobData = std::make_shared<Job>(*DataGame::dict_Jobs.at(id));
        playerData().jobData->dayWork = playerData().day + 1;
        workplace = playerData().jobData->idCompany;
    }

    // Walks up to the door at that moment, as the card is filled on arrival.
    void arrive(int day, float minute) {
        constexpr float kTimeToWalk = 5;
        game.walk(workplace);
        game.walkTo(building(workplace).effect_open_pos + Vec3(0, 0, -7));
        passUntil(day, minute - kTimeToWalk);
        closePopups();
        game.walk(workplace);
    }

    void workShift(int day, float arrival, const std::string& task, int times) {
        arrive(day, arrival);
        game.tap("ButtonWork");
        for (int done = 0; done < times; ++done) {
            fillNeeds();
            perform("text=" + task);
        }
        game.tap("Button_CancelAction");
    }

    // What the balance gains until that moment.
    double earnedBy(int day, float minute) {
        const double before = playerData().balance;
        passUntil(day, minute);
        closePopups();
        return playerData().balance - before;
    }

    std::string workplace;
};

TEST_F(WorkWeekTest, AWeekOfDayShiftsIsPaidAndRaisedAndRentFallsDueOnMonday) {
    rentHome();
    takeJob("job_1");
    // The raise of 12 is announced with the third pay, on day 4, so day 5 pays 115 + 12 = 127.
    for (const auto& [day, pay] : {std::pair{2, 115}, {3, 115}, {4, 115}, {5, 127}}) {
        workShift(day, at(10) - 2, "Ticket control", 4);
        EXPECT_EQ(gameUI().typePlacePanel, GameUI::kTabActions);
        EXPECT_EQ(earnedBy(day, at(19)), pay) << "day " << day;
        if (day == 4)
            expectMessage("You got a salary increase for a good job 12$");
    }
    // Day 8 reads as Monday below, so days 6 and 7 are the weekend: no work button and no pay.
    arrive(6, at(11));
    EXPECT_FALSE(game.find("ButtonWork"));
    EXPECT_EQ(earnedBy(7, at(23)), 0);
    // A loss is a negative gain, so a value no higher than minus the rent means that at least the
    // rent was taken.
    EXPECT_LE(earnedBy(8, 1), -building(kHome).priceRent);
    EXPECT_EQ(game.textOf("text_dayWeek"), "Mon.");
}

TEST_F(WorkWeekTest, AWeekOfNightShiftsIsPaidEachMorningAfter) {
    takeJob("job_17");
    for (const int day : {2, 3, 4}) {
        workShift(day, at(22) - 2, "Pour drinks", 2);
        EXPECT_EQ(earnedBy(day + 1, at(8)), 185) << "night " << day;
    }
    EXPECT_EQ(earnedBy(7, at(21)), 0);
    EXPECT_EQ(playerData().jobData->pointsWork, 0) << "nights off are not counted as skipped";

    workShift(7, at(23), "Pour drinks", 2);
    // The same shift began at 22 above; coming at 23 takes 37 from 185 and leaves 148.
    EXPECT_EQ(earnedBy(8, at(8)), 148) << "lateness costs a fifth";
}

TEST_F(WorkWeekTest, AWorkerWhoCameInAsAGuestIsLedToTheWorkByThePlacesName) {
    takeJob("job_1");
    arrive(2, at(10) - 2);
    game.tap("Button_Visit");
    EXPECT_EQ(gameUI().typePlacePanel, GameUI::kTabActions);
    // Silences the click of the earlier tap, so that a playing sound can only come from the tap on
    // the name.
    sounds().Audio_click_1->stop();
    game.tap("text_nameOfPlace");
    EXPECT_TRUE(sounds().Audio_click_1->playing());
    EXPECT_EQ(gameUI().typePlacePanel, GameUI::kTabWork);
    EXPECT_TRUE(game.find("text=Ticket control"));
    game.tap("button_PlaceActions");
    game.tap("text_nameOfPlace");
    EXPECT_EQ(gameUI().typePlacePanel, GameUI::kTabWork);
}

TEST_F(WorkWeekTest, SkippingThreeShiftsOrComingDrunkLosesTheJob) {
    takeJob("job_1");
    // The job counts from day 2, so by the evening of day 4 the shifts of days 2, 3 and 4 have
    // been missed.
    EXPECT_EQ(earnedBy(4, at(19)), 0);
    expectMessage("You were fired from your position");
    EXPECT_EQ(playerData().jobData->id, "");

    takeJob("job_1");
    arrive(5, at(10));
    playerData().intox = 70;
    game.tap("ButtonWork");
    expectMessage("You came to work drunk and you were fired!");
    EXPECT_EQ(playerData().jobData->id, "");
    EXPECT_EQ(game.tapObstacle("text=Play 1 hour"), "");
}

} // namespace
} // namespace game
