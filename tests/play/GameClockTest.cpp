/*
 * Runs the in-game clock and checks what hangs on it: needs, timed actions, midnight and the
 * week's end, lights and sun, hospital, work reminders and dates. Tests write state straight into
 * the player's data, the hub and the scene, let the clock reach a chosen minute, then read that
 * state, the save or the message shown. Times of day and lengths are both in minutes, so at(8) is
 * 480 and can mean eight o'clock or eight hours.
 */
#include "core/DayNightCycle.h"
#include "core/GameUI.h"
#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "panels/Panel_BuildActions.h"
#include "panels/Panel_HomeGoods.h"
#include "platform/render/Light.h"
#include "support/ClockTest.h"
#include "world/Human.h"

namespace game {

class GameClockTest : public ClockTest {
protected:
    // The local shared pointer ends with the call, so the returned reference holds only while the
    // game keeps the action. Callers set effects, type or id on it after the start, and the game
    // still takes them into account.
    static ActionMyPlayer& startAction(float minutes) {
        auto action = std::make_shared<ActionMyPlayer>();
        action->type = typeActions::action;
        action->actionWitnTime = true;
        action->time = minutes;
        action->beginAt(playerData().timeValue);
        gameUI().executeAction(action);
        return *action;
    }

    // The later marks are not wrapped at midnight. For a date at 23:00, or 1380, they are 1440 and
    // 1500, which the clock reaches at 00:00 and 01:00 of the next day.
    static Human& agreeDate(BuildObject& place, int day, float minute) {
        Human& partner = *sceneData().dict_humans.begin()->second;
        partner.build_date = place.build_data;
        partner.day_date = day;
        partner.time_date = minute;
        partner.time_date_sms_1 = minute + 60;
        partner.time_date_finish = minute + 120;
        avatar().human_dating = partner;
        return partner;
    }
};

TEST_F(GameClockTest, TheNeedsChangeAtTheirRestingRates) {
    struct Case {
        float energy, mood, food;
        float energyRate, moodRate, healthRate;
    };
    // clang-format off
    const Case cases[] = {
        {50, 50, 50, -1 / 12.f, -1 / 21.f, 0},
        {50, 50,  9, -1 / 9.f,  -1 / 9.f,  0},
        {50,  9, 50, -1 / 9.f,  -1 / 21.f, 0},
        { 9, 50, 50, -1 / 12.f, -1 / 9.f,  0},
        {14, 50, 14, -1 / 12.f, -1 / 21.f, -1 / 9.f},
        {80, 50, 80, -1 / 12.f, -1 / 21.f, 1 / 9.f},
    };
    // clang-format on
    PlayerData& player = playerData();
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        std::tie(player.energy, player.emotions, player.food) = std::tie(each.energy, each.mood, each.food);
        player.health = 70;
        passMinutes(1);
        EXPECT_NEAR(player.energy, each.energy + each.energyRate, 1e-4);
        EXPECT_NEAR(player.emotions, each.mood + each.moodRate, 1e-4);
        EXPECT_NEAR(player.food, each.food - 5 / 36.f, 1e-4);
        EXPECT_NEAR(player.health, 70 + each.healthRate, 1e-4);
        EXPECT_EQ(player.intox, 0);
    }
}

TEST_F(GameClockTest, AnActionSpreadsItsEffectsAndBurntCaloriesBringCharm) {
    PlayerData& player = playerData();
    player.emotions = player.food = 50;
    ActionMyPlayer& workout = startAction(100);
    workout.emotions = 20;
    workout.calories = 3000;
    passMinutes(50);

    // Half of the 100 minutes brings half of the 20 points, 50 + 10 = 60, with no resting loss of
    // mood on top.
    EXPECT_NEAR(player.emotions, 60, 0.01);
    EXPECT_NEAR(player.food, 50 - 50 * 5 / 36.f, 0.01);
    EXPECT_EQ(player.points_charm, 1);
    EXPECT_EQ(player.points_strength, 26);
    // 3000 calories over 100 minutes are 30 a minute. After 34 minutes the counter stands at 1020,
    // gives the point of charm and restarts from zero, so the other 16 minutes leave 480 and not
    // 500.
    EXPECT_EQ(player.ccalCounter, 16 * 30);
}

TEST_F(GameClockTest, AnActionEndsAtTheFirstTickAtOrPastItsEnd) {
    struct Case {
        float start, length, jump, end;
    };
    // clang-format off
    const Case cases[] = {
        {at(10),     30,    0,  at(10, 30)},
        {at(10),     22.5f, 0,  at(10, 23)},
        {at(10),     30,    60, at(11, 1)},
        {at(23, 30), 60,    0,  at(0, 30)},
        {at(23, 50), 9.5f,  0,  at(0)},
        {at(23, 30), 20,    60, at(0, 31)},
    };
    // clang-format on
    for (const Case& each : cases) {
        playerData().timeValue = each.start;
        startAction(each.length);
        // The jump comes after the start, so the action's end stays put while the clock passes it.
        // In the last case the clock stands at 24:30, and the next tick both wraps the day and
        // ends the action, at 00:31.
        playerData().timeValue += each.jump;
        waitFor([] { return !hub().selectedAction; }, 5);
        EXPECT_EQ(playerData().timeValue, each.end) << "case " << &each - cases;
        EXPECT_EQ(hub().speedTime, 1);
    }
}

TEST_F(GameClockTest, AnActionRacesTheClockByItsLength) {
    const std::tuple<typeActions, float, float> cases[] = {
        {typeActions::action, 180, 30}, {typeActions::work, 181, 60}, {typeActions::book, 20, 60}};
    for (const auto& [type, length, speed] : cases) {
        ActionMyPlayer& action = startAction(length);
        action.type = type;
        // startAction ran the action under its plain type, so it is executed again for the speed
        // to follow the new one. A book gets 60 although it takes only 20 minutes.
        gameUI().executeAction(hub().selectedAction);
        EXPECT_EQ(hub().speedTime, speed) << length;
        gameUI().cancelAction(false);
        EXPECT_EQ(hub().speedTime, 1);
    }
}

TEST_F(GameClockTest, SleepEndsOnceTheHeroIsRested) {
    tickTo(at(12));
    playerData().energy = 90;
    // The missing 10 points return at 100 / 400 = 0.25 a minute, so energy is full after 40
    // minutes. The action ends one tick later, long before its 400 minutes are over.
    startAction(400).energy = 100;
    waitFor([] { return !hub().selectedAction; });
    EXPECT_EQ(playerData().timeValue, at(12, 41));
}

TEST_F(GameClockTest, TheWeekEndsWithItsPaymentsAndTheSaveHoldsTheFinishedRollover) {
    PlayerData& player = playerData();
    const auto addHome = [&player](const char* id, double rent, double price) {
        player.realty[id] = std::make_shared<Build>();
        player.realty[id]->priceRent = rent;
        player.realty[id]->priceRealty = price;
    };
    addHome("flat", 300, 0);
    addHome("loft", 500, 0);
    addHome("shed", 0, 2500);
    player.companies["shop"] = std::make_shared<Company>();
    player.companies["shop"]->profit = 1000;
    player.bankData->updateSummUnderPercents(avatar(), 1000);
    player.ccalToday = 4500;
    player.dayWeek = 7;
    const double depositDay = player.bankData->dayPayment;

    passMidnight();
    const auto saved = savedRecord();
    // The deposit has already taken 1000 of the starting 5000. The rents are 300 + 500 = 800, 250
    // is a tenth of the shed's price, and the last 1000 is the company's profit.
    EXPECT_EQ(saved->balance, 4000 - 800 - 2 - 250 + 1000);
    EXPECT_EQ(saved->points_business, 1);
    EXPECT_FLOAT_EQ(saved->weight, 71);
    EXPECT_EQ(saved->bankData->dayPayment, depositDay + 1);
    EXPECT_EQ(std::tuple(saved->day, saved->dayWeek, saved->timeValue), std::tuple(2, 1, 0.f));
    expectMessage("Rental apartment 800$");

    passMidnight();
    // This midnight does not end a week, so the profit comes in again but the rents are not taken.
    EXPECT_EQ(player.balance, saved->balance + 1000);
}

TEST_F(GameClockTest, TheStreetLightsBurnFromDuskToDawnAndTheStationsLanternsDimmer) {
    const auto lit = [](const Light* lamp) { return lamp->range > 0; };
    const auto& lamps = hub().locationManager->list_lights;
    for (const auto& [minute, night] :
         {std::pair(at(18, 59), false), {at(19), true}, {at(6, 59), true}, {at(7), false}}) {
        tickTo(minute);
        EXPECT_EQ(DefaultsData::night, night) << minute;
        EXPECT_EQ(std::ranges::count_if(lamps, lit), night ? std::ssize(lamps) : 0) << minute;
    }

    tickTo(at(19));
    int lanterns = 0;
    for (const Light* lamp : lamps) {
        const std::string& name = lamp->object().name();
        const bool lantern = name == "Light_2" || name == "Light_3" || name == "Light_4";
        lanterns += lantern;
        // The comparison works both ways: a lantern must have half intensity, and no other lamp
        // may have it.
        EXPECT_EQ(lamp->intensity == 0.5f, lantern) << name;
    }
    EXPECT_EQ(lanterns, 3);
}

// The light shines along its object's forward axis, so y tells how steeply: 0 with the sun on the
// horizon, -1 straight down at noon, 1 from below at midnight. Morning and evening beams are
// opposite, hence a dot product of -1.
TEST_F(GameClockTest, TheSunRisesAtSixStandsOverheadAtNoonAndSetsAtSix) {
    const Light& sun = *GameObject::find("DayNightCycle")->get<DayNightCycle>()->sun;
    const auto sunlightAt = [&](float minute) {
        playerData().timeValue = minute;
        game.step();
        return sun.object().rotation() * kForward;
    };
    const Vec3 morning = sunlightAt(at(6));
    const Vec3 evening = sunlightAt(at(18));
    EXPECT_NEAR(morning.y, 0, 1e-3f);
    EXPECT_NEAR(glm::dot(morning, evening), -1, 1e-3f);
    EXPECT_NEAR(sunlightAt(at(12)).y, -1, 1e-3f);
    EXPECT_NEAR(sunlightAt(at(0)).y, 1, 1e-3f);
}

TEST_F(GameClockTest, ASickHeroIsTakenToHospitalAndStaysThereAcrossARestartWithoutASecondFee) {
    playerData().health = 49;
    tickTo(at(12));
    const double afterFee = 5000 - sceneData().hospital->priceVisit;
    EXPECT_TRUE(isInside(typeBuilds::hospital));
    EXPECT_EQ(playerData().timeValue, at(13));
    EXPECT_EQ(playerData().balance, afterFee);

    game.restart();
    // Six minutes would be time enough for a second fee. They bring only about 0.1 health, far
    // less than the 1/9 a minute of a well-fed, rested hero.
    passMinutes(6);
    EXPECT_EQ(avatar().mode_visible, modeVisiblePlayer::insideInABuilding);
    EXPECT_EQ(playerData().balance, afterFee);
    EXPECT_NEAR(playerData().health, 49.1, 0.02);

    playerData().health = 99;
    game.restart();
    EXPECT_FALSE(playerData().currentBuild);
    EXPECT_EQ(avatar().mode_visible, modeVisiblePlayer::none);
    EXPECT_EQ(playerData().balance, afterFee);
}

TEST_F(GameClockTest, ABookIsReadInStretchesAndRewardsOnce) {
    const auto book = playerData().books["novel"] = std::make_shared<Book>("novel");
    book->time = 90;
    book->setImprovements("points_intellect", 3);
    // Each sitting lasts 60 of the book's 90 minutes. The first gives no reward; the second would
    // make 120 but stops at 90 and brings the 3 points.
    for (const auto& [timeDone, intellect] : {std::pair(60, 0), {90, 3}}) {
        ActionMyPlayer& reading = startAction(60);
        reading.type = typeActions::book;
        reading.id = book->id;
        waitFor([] { return !hub().selectedAction; });
        EXPECT_EQ(savedRecord()->books.at("novel")->timeDone, timeDone);
        EXPECT_EQ(playerData().points_intellect, intellect);
    }
    EXPECT_EQ(playerData().count_readedBooks, 1);
}

TEST_F(GameClockTest, TheWorkReminderWakesASleeper) {
    Job& job = *playerData().jobData;
    job.id = "job";
    job.workDays = {5, 2};
    job.workTimes = {10, 18};
    playerData().timeValue = at(7, 30);
    // The length is 480 minutes, so undisturbed the action would last until 15:30. The reminder
    // comes two hours before the 10:00 shift.
    startAction(at(8));
    waitFor([] { return !hub().selectedAction; });
    EXPECT_EQ(playerData().timeValue, at(8));
    expectMessage("The working day will start in 2 hours.");
}

TEST_F(GameClockTest, TheWorkReminderIsNotGivenAtTheWorkplace) {
    // The job is copied, so that setting dayWork does not change the catalogue's row.
    Job& job = *(playerData().jobData = std::make_shared<Job>(*DataGame::dict_Jobs.at("job_1")));
    job.dayWork = playerData().day;
    const float reminder = at(job.workTimes.start - 2);
    hub().movePlayerInThePlace(building(job.idCompany), 0);
    ASSERT_TRUE(playerData().currentBuild);
    tickTo(reminder);
    game.wait(3);
    EXPECT_FALSE(game.shows("The working day will start") || game.shows("Today is a day off!"));

    gameUI().leaveBuilding();
    // The same minute a day later, now outside, brings the message, so it was the place that kept
    // it back.
    tickTo(reminder + at(24));
    expectMessage("The working day will start in 2 hours.");
}

TEST_F(GameClockTest, AnExhaustedHeroIsWarnedOnTheHourIndoorsOnly) {
    const auto warnedAt = [this](float minute) {
        // Passing time wears both down, so they are put back to 15 before each try.
        playerData().energy = playerData().food = 15;
        tickTo(minute);
        return game.waitUntil([this] { return game.shows("If you do not raise the indicators"); }, 4);
    };
    EXPECT_FALSE(warnedAt(at(12)));
    hub().movePlayerInThePlace(firstBuilding(typeBuilds::cafe), 0);
    EXPECT_FALSE(warnedAt(at(12, 30)));
    EXPECT_TRUE(warnedAt(at(13)));
}

TEST_F(GameClockTest, ALateDateLapsesAfterMidnight) {
    const Human& partner = agreeDate(firstBuilding(typeBuilds::cafe), 1, at(23));
    passMidnight();
    expectMessage("it's been 1 hour");
    EXPECT_TRUE(partner.awaitsDate());

    tickTo(at(1));
    EXPECT_FALSE(avatar().human_dating);
    EXPECT_EQ(playerData().contacts.at(partner.id).pointsFriend, -10);
}

TEST_F(GameClockTest, ADateAtMidnightBeginsThenAndNotTheEveningBefore) {
    BuildObject& cafe = firstBuilding(typeBuilds::cafe);
    const Human& partner = agreeDate(cafe, 2, at(0));
    hub().movePlayerInThePlace(cafe, 0);
    tickTo(at(23));
    // The hero is already in the cafe, and 1380 minutes are past the agreed minute 0, so the day
    // must be compared as well for the date not to begin now.
    EXPECT_FALSE(partner.begining_date);
    passMidnight();
    EXPECT_TRUE(partner.begining_date);
}

// The household goods are all that the player sees of the building, so without them the player would be inside with
// nothing to tap and no joystick.
TEST_F(GameClockTest, ADateThatBeginsOverTheHouseholdGoodsGivesThemBackAfterwards) {
    BuildObject& house = firstBuilding(typeBuilds::house);
    Panel_BuildActions& door = *gameUI().panel_BuildActions->get<Panel_BuildActions>();
    door.build_obj = &house;
    door.action_buyItems();
    const Human& partner = agreeDate(house, playerData().day, at(12));
    tickTo(at(12, 10));
    ASSERT_EQ(hub().choosedHuman, &partner);
    EXPECT_FALSE(gameUI().panel_HomeGoods->activeSelf());

    gameUI().finishDialogUI({}, true);
    EXPECT_TRUE(gameUI().panel_HomeGoods->activeSelf());
    // Closing the goods is also the way out of the building, so the panel must come back with the
    // visit still intact.
    gameUI().panel_HomeGoods->get<Panel_HomeGoods>()->closePanel();
    EXPECT_EQ(avatar().mode_visible, modeVisiblePlayer::none);
    EXPECT_FALSE(playerData().currentBuild);
}

} // namespace game
