/*
 * Checks what the player reads and taps: the figures at the top, messages, mobile applications,
 * rewards, goals, the question before quitting a job, and the arrow to a target. Tests change the
 * player's data or call the UI, let game time pass where it is needed, and look elements up by
 * name; a lookup that finds nothing means that the element is not shown.
 */
#include "core/MyPlayer.h"
#include "platform/ui/ScreenRect.h"
#include "support/LifeTest.h"

namespace game {
namespace {

using HudTest = LifeTest;

TEST_F(HudTest, TheHeadShowsTheDayTheTimeAndTheMoneyRoundedToEven) {
    // Halves go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. A debt of 0.4 rounds to 0
    // and must not keep its minus sign.
    const std::tuple<double, const char*> balances[] = {{2.5, "2$"}, {3.5, "4$"}, {-0.4, "0$"}, {-1250.5, "-1250$"}};
    for (const auto& [balance, shown] : balances) {
        playerData().balance = balance;
        passMinutes(1);
        EXPECT_EQ(game.textOf("text_balance"), shown) << balance;
    }
    playerData().dayWeek = 7;
    tickTo(at(23, 59));
    EXPECT_EQ(game.textOf("text_time"), "23:59");
    passMinutes(1);
    EXPECT_EQ(game.textOf("text_time"), "00:00");
    EXPECT_EQ(game.textOf("text_day"), "Day 2");
    EXPECT_EQ(game.textOf("text_dayWeek"), "Mon.");
}

TEST_F(HudTest, MessagesWaitTheirTurnAndAreNotRepeated) {
    gameUI().panel_dialog->clear();
    showMessage("Привет, <color=#FF0000>world</color>");
    game.wait(0.2);
    showMessage("Second", "Bank");
    // This is just the opening word of the message on screen and still counts as a repeat, so
    // nothing is left once "Second" is closed.
    showMessage("Привет");
    game.wait(0.3);
    EXPECT_EQ(game.textOf("panel_dialog"), "Alex\nПривет, world");

    game.wait(5);
    EXPECT_EQ(game.textOf("panel_dialog"), "Bank\nSecond");
    game.tap("button_closeMessage");
    EXPECT_FALSE(game.find("panel_dialog"));
}

TEST_F(HudTest, AMessageCanHideTheAvatarUntilItIsClosed) {
    gameUI().panel_dialog->clear();
    gameUI().panel_dialog->updateTextInfo("Where am I?", "Info", true);
    game.wait(3);
    EXPECT_FALSE(avatar().object().activeSelf());
    game.tap("button_closeMessage");
    EXPECT_TRUE(avatar().object().activeSelf());
}

TEST_F(HudTest, ATutorialLineClosesItselfEvenWhenItHadToWait) {
    Panel_Dialog& box = *gameUI().panel_dialog;
    showMessage("First");
    // The line waits behind "First", so its timer has to begin when it appears, not when it is
    // asked for.
    box.showTutorialLine("A line", "Alex");
    expectMessage("A line");
    EXPECT_TRUE(box.dialogTimer);
    game.wait(1);
    EXPECT_FALSE(box.dialogTimer);
    EXPECT_FALSE(box.shown());
}

TEST_F(HudTest, EveryApplicationSlidesOntoTheScreenAndOffItAgain) {
    rentHome();
    game.tap("Button_Visit");
    for (const char* key : {"job", "bank", "shedule", "contacts", "courses", "books", "recipes", "accounting", "tasks",
                            "rating", "daily_gifts"}) {
        SCOPED_TRACE(key);
        game.tap("Button_MobileMenu");
        game.wait(1);
        game.tap(format("List_{}", key));
        game.wait(1);
        ASSERT_TRUE(gameUI().tr_mobilePanel);
        // The reference is kept because the window is measured once more after closing, while it
        // slides away.
        ScreenRect& window = *gameUI().tr_mobilePanel;
        EXPECT_NEAR(window.pixelRect().max().x, 1264, 2);
        EXPECT_NEAR(window.pixelRect().max().y, 704, 2);
        EXPECT_EQ(hub().type_place, TypePlace::panel_menu);

        gameUI().closeMobilePanelExtra();
        game.wait(0.3);
        EXPECT_GT(window.pixelRect().x, 1280);
        game.wait(1);
        EXPECT_EQ(hub().type_place, TypePlace::main);
        EXPECT_TRUE(isInsideHome());
    }
}

TEST_F(HudTest, TheDoorCardComesBackAfterThePlayerScreenOnlyAtADoor) {
    for (const bool atTheDoor : {true, false}) {
        game.walk(kHome);
        // The seven units take the player out of the door's reach, so closing the player screen
        // must not bring up a card.
        if (!atTheDoor)
            game.walkTo(building(kHome).effect_open_pos + Vec3(0, 0, -7));
        game.tap("button_PlayerMenu");
        EXPECT_FALSE(game.find("text_buildName"));
        game.tap("button_closePlayer");
        EXPECT_EQ(game.find("text_buildName") != nullptr, atTheDoor);
    }
}

TEST_F(HudTest, RewardsAreCreditedOnceAsThePopupOpens) {
    const int points = playerData().points_IT;
    gameUI().openPanelGetReward("Well done", {{"money", 500}, {"points_IT", 2}});
    EXPECT_EQ(game.textOf("rew_1"), "Money\n500$");
    EXPECT_EQ(game.textOf("rew_2"), "IT\n2");
    game.tap("button_closeReward");
    EXPECT_EQ(playerData().balance, 5500);
    EXPECT_EQ(playerData().points_IT, points + 2);
}

TEST_F(HudTest, ARewardThatComesWhileAnotherIsShownWaitsItsTurn) {
    gameUI().openPanelGetReward("First", {{"money", 3000}});
    gameUI().openPanelGetReward("Second", {{"money", 6000}, {"points_IT", 1}});
    // Both rewards are paid at once, 5000 + 3000 + 6000, although the second is not on screen yet.
    EXPECT_EQ(playerData().balance, 14000);
    EXPECT_TRUE(game.shows("First"));
    EXPECT_EQ(game.textOf("rew_1"), "Money\n3000$");
    EXPECT_FALSE(game.find("rew_2"));

    game.tap("button_closeReward");
    EXPECT_TRUE(game.shows("Second"));
    EXPECT_EQ(game.textOf("rew_1"), "Money\n6000$");
    EXPECT_EQ(game.textOf("rew_2"), "IT\n1");
    game.tap("button_closeReward");
    EXPECT_FALSE(game.find("panel_GetReward"));
    EXPECT_EQ(playerData().balance, 14000);
}

TEST_F(HudTest, TheGoalsShowTomorrowsShiftOrItsDayOff) {
    for (const auto& [id, goals] : playerData().setsOfGoals)
        goals->completed = true;
    Job& job = *(playerData().jobData = std::make_shared<Job>());
    job.id = job.name = "job";
    job.workTimes = {8, 17};
    job.dayWork = 1;
    job.dayGraph = 1;
    // On the first day of a rota, two days on and one off make tomorrow a shift, while one on and
    // one off make it a holiday. The job's row is found as task_99.
    for (const auto& [rota, tomorrow] :
         {std::pair(WorkDays{2, 1}, "Tomorrow\n08-17:00"), {{1, 1}, "Tomorrow\nHoliday"}}) {
        job.workDays = rota;
        gameUI().openPanelActualTasks();
        EXPECT_EQ(game.textOf("task_99"), std::string("job\n") + tomorrow);
    }
    game.wait(0.1);
    EXPECT_TRUE(game.shows("Every goal of this district is reached."));
    // A fresh job stands for having none. With the goals reached too, nothing is left to list, and
    // a message takes the panel's place.
    playerData().jobData = std::make_shared<Job>();
    gameUI().openPanelActualTasks();
    EXPECT_FALSE(game.find("panel_ActualTasks"));
    expectMessage("You don't have any current tasks.");
}

TEST_F(HudTest, AGoalListShowsTheRewardsThatItGives) {
    // Leaves one set of goals open, so the rewards on screen can only be its own.
    for (const auto& [id, goals] : playerData().setsOfGoals)
        goals->completed = id != "task_d_1_4";
    game.wait(3.1);
    EXPECT_FALSE(game.find("Reward_Money"));
    EXPECT_TRUE(game.find("Reward_Points_1"));
    EXPECT_FALSE(game.find("text_allGoalsReached"));
}

TEST_F(HudTest, QuittingAJobAsksFirst) {
    playerData().jobData = std::make_shared<Job>(*DataGame::dict_Jobs.at("job_1"));
    // "No" comes first, so the job is still there for the second question. Quitting leaves a job
    // record with an empty id, not a null pointer.
    for (const auto& [answer, job] : {std::pair{"buttonNo", "job_1"}, {"buttonYes", ""}}) {
        gameUI().quitJob("Quit your job", "Are you sure?");
        game.tap(answer);
        EXPECT_EQ(playerData().jobData->id, job);
        EXPECT_FALSE(game.find("popup_YesNo"));
    }
}

TEST_F(HudTest, ANewTargetReplacesTheArrowAndClosingTheMinimapRemovesItButNotItsTemplate) {
    avatar().tracking_buildObject = sceneData().dict_builds.at("id_d1_cafe_1");
    sceneData().createTrackingArrow();
    // A Ref turns false once its object is destroyed, which is how the old arrow is seen to be
    // gone.
    const Ref<GameObject> first = sceneData().effectArrowTrackingObj;
    avatar().tracking_buildObject = sceneData().dict_builds.at(kHome);
    sceneData().createTrackingArrow();
    game.wait(0.1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(sceneData().effectArrowTrackingObj);
    gameUI().updateVisibleUI_mobileMenu();
    game.tap("button_closeMinimap");
    EXPECT_FALSE(sceneData().effectArrowTrackingObj);
    // The template must outlive the arrow, or no later target could get one.
    EXPECT_TRUE(sceneData().effect_trackingArrow);
    EXPECT_FALSE(game.find("panel_Minimap"));
}

} // namespace
} // namespace game
