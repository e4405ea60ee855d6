/*
 * Drives the phone's applications by taps and typing: jobs, timetable, bank, goals, recipes,
 * gifts, offers and leaderboard. A test puts the shared player data, bank or avatar into a state,
 * opens an application from the mobile menu, and then reads texts, buttons, layout or the saved
 * record. Where data is changed behind an open panel, the application is often opened again before
 * looking. Relaunches show what was stored.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "platform/ads/BuiltInAds.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Layout.h"
#include "services/RatingManager.h"
#include "support/ClockTest.h"
#include "tutorial/TutorialManager.h"
#include "world/Human.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::HasSubstr;

class PhoneTest : public ClockTest {
protected:
    // Taps are sent only once the menu, and then the panel, has come to rest. A panel left open is
    // closed first, so a second call for the same application opens it anew.
    void open(const std::string& key) {
        if (gameUI().tr_mobilePanel)
            close();
        tapWhenReady("Button_MobileMenu");
        waitFor([] { return gameUI().mode_open_mobile_menu == GameUI::kAtRest; });
        game.tap("List_" + key);
        waitFor([] { return gameUI().mode_open_mobile_panel == GameUI::kAtRest; });
    }

    void close() {
        game.tap("Applications/button_close");
        waitFor([] { return !gameUI().tr_mobilePanel; });
    }

    bool usable(const std::string& button) { return game.find(button)->get<Button>()->interactable; }
    Rect boundsOf(const std::string& target) { return Layout::ofScreen().find(*game.find(target))->bounds; }

    // The field is emptied directly and then tapped for focus, so the typed text replaces the old
    // one. An empty text leaves it cleared and focused.
    void enter(const std::string& field, const std::string& text) {
        game.find(field)->get<InputField>()->setText("");
        game.tap(field);
        game.type(text);
    }

    void transact(const std::string& field, const std::string& amount, const std::string& button) {
        enter(field, amount);
        game.tap(button);
        EXPECT_EQ(game.find(field)->get<InputField>()->text(), "");
    }

    static Bank& bank() { return *playerData().bankData; }
};

TEST_F(PhoneTest, AJobIsTakenFromTomorrowAndMustBeQuitBeforeAnother) {
    open("job");
    game.tap("job_1");
    EXPECT_TRUE(game.shows("No work experience is required"));
    EXPECT_EQ(game.textOf("text_Shedule"), "5/2 (10-18:00)");
    game.tap("buttonGetJob");
    EXPECT_TRUE(game.find("job_1/Own"));

    crashAndRelaunch();
    open("shedule");
    EXPECT_EQ(game.textOf("time_1/Time"), "Day 1\nHoliday");
    EXPECT_EQ(game.textOf("time_2/Time"), "Day 2\n10-18:00");
    EXPECT_EQ(game.textOf("time_6/Time"), "Day 6\nHoliday");

    open("job");
    game.tap("job_1");
    EXPECT_TRUE(game.shows("You have already get this job..."));
    EXPECT_FALSE(usable("buttonGetJob"));
    game.tap("button_back");
    game.tap("job_2");
    game.tap("buttonGetJob");
    EXPECT_TRUE(game.shows("You already have a job - Ticket Controller"));
    // Declining keeps job_1, and the question can be raised again. Agreeing only quits, which
    // leaves an empty id in the record; job_2 needs one more tap.
    game.tap("buttonNo");
    EXPECT_EQ(playerData().jobData->id, "job_1");
    game.tap("buttonGetJob");
    game.tap("buttonYes");
    EXPECT_EQ(savedRecord()->jobData->id, "");
    game.tap("buttonGetJob");
    EXPECT_EQ(savedRecord()->jobData->id, "job_2");
}

TEST_F(PhoneTest, AnArrangedDateLeadsTheTimetableForItsHour) {
    Human& partner = *sceneData().dict_humans.begin()->second;
    partner.build_date = building("id_d1_cafe_1").build_data;
    partner.day_date = playerData().day;
    // The start is half past seven, yet the timetable shows the whole hour it falls in, 19-20:00.
    partner.time_date = at(19, 30);
    avatar().human_dating = partner;
    open("shedule");
    EXPECT_EQ(game.textOf("time_1/Time"), "Today\n19-20:00");
    EXPECT_THAT(game.textOf("time_1/Name"), HasSubstr(partner.nameHuman));
    // Without a job there is nothing else to list.
    EXPECT_FALSE(game.find("time_2"));
}

TEST_F(PhoneTest, WhileTheTutorialDarkensAllButAnApplicationNoneOpensFromHere) {
    // The step that asks for the job application, as if it also darkened the screen around it.
    const auto step = hub().tutorialManager->getTask(37);
    // Everything below depends on step 37 asking for the job application; if the steps are
    // renumbered, this stops the test at once.
    ASSERT_EQ(step->cond_nameElementUI, "List_job");
    step->dict_darkEffectsForUI["Applications"] = false;
    playerData().task_tutorial_number = step->number;
    gameUI().open_panel("bank");
    expectMessage("Open the selected application!");
    EXPECT_FALSE(gameUI().tr_mobilePanel);
    EXPECT_NE(hub().type_place, TypePlace::panel_menu);
}

TEST_F(PhoneTest, ALockedJobShowsWhatItLacksAndRhetoricLowersTheBar) {
    // Sales 12 falls short of the 15 wanted. Rhetoric 20 then has to bring that demand down to 12
    // or less for job_5 to open.
    playerData().points_totalWork = 20;
    playerData().points_sales = 12;
    open("job");
    EXPECT_EQ(game.textOf("job_5/Lack"), "Sales 12/15");
    game.tap("job_5");
    EXPECT_EQ(game.textOf("points_sales/Count"), "12 / 15");
    EXPECT_EQ(game.textOf("text_InfoJob"), "Points: Work +1, Sales +1\nNot enough work experience...");
    EXPECT_FALSE(usable("buttonGetJob"));
    game.tap("contentReq/points_sales");
    game.tap("button_closeInfo");

    playerData().points_rhetoric = 20;
    game.tap("tab_district_2");
    EXPECT_TRUE(game.shows("Nobody in this district is hiring."));
    game.tap("tab_district_1");
    EXPECT_TRUE(game.find("job_5/Open"));
    // The cook's one point of cooking has shrunk to none.
    game.tap("job_18");
    EXPECT_EQ(game.textOf("contentReq"), "No work experience is required");
    EXPECT_TRUE(usable("buttonGetJob"));
}

TEST_F(PhoneTest, EveryBankOperationIsSavedAtOnceWithItsBalance) {
    open("bank");
    game.tap("tab_period_2");
    EXPECT_EQ(game.textOf("button_TakeCredit"), "Take credit at 10%");
    transact("takeCreditField", "1000", "button_TakeCredit");
    transact("payCreditField", "200", "button_MakePayCredit");
    transact("putAmountDepositField", "3000", "button_PutAmountDeposit");
    transact("takeAmountDepositField", "500", "button_TakeAmountDeposit");

    crashAndRelaunch();
    EXPECT_EQ(playerData().balance, 5000 + 1000 - 200 - 3000 + 500);
    open("accounting");
    EXPECT_EQ(game.textOf("data_1/Price"), "+25$");
    EXPECT_EQ(game.textOf("data_2/Price"), "-70$");
    open("bank");
    // A loan of 1000 at 10% makes 1100, and 200 paid back leaves 900. Spread over 90 days in steps
    // of 7, that is 900 * 7 / 90 = 70, the second entry of the accounts. The first is 1% of the
    // deposit, 3000 - 500 = 2500. The gap before "days" is a no-break space, so a plain one would
    // not match.
    EXPECT_EQ(game.textOf("textInfo_1"), "Loan payment every 7 days: 70$ on 90\u00A0days");
    EXPECT_EQ(game.textOf("textAmountDeposit"), "Amount 2500$ (under 1%)");
    transact("payCreditField", "900", "button_MakePayCredit");
    EXPECT_EQ(game.textOf("textInfo_1"), "Min amount 150$. Max amount 15000$");

    // An amount typed but not sent waits in its field for the next visit.
    enter("putAmountDepositField", "150");
    bank().summCredit = 0.4;
    open("bank");
    EXPECT_EQ(game.textOf("textAmountCredit"), "0$");
    EXPECT_EQ(game.find("putAmountDepositField")->get<InputField>()->text(), "150");
    EXPECT_TRUE(usable("button_PutAmountDeposit"));
}

TEST_F(PhoneTest, TheBankTakesOnlyWholeNumbersWithinItsLimits) {
    // A row is one field with one debt. accepted is the amount that must enable the button, or
    // null when no amount may; refused holds amounts that must not, and the rubbish is added to it
    // in each row.
    struct Case {
        const char* field;
        const char* button;
        double owed;
        const char* accepted;
        std::vector<std::string> refused;
    };
    // clang-format off
    const Case cases[] = {
        {"takeCreditField",        "button_TakeCredit",        0,    "100",   {"99", "10001"}},
        {"takeCreditField",        "button_TakeCredit",        50,   nullptr, {"1000"}},
        {"payCreditField",         "button_MakePayCredit",     0,    nullptr, {"1"}},
        {"payCreditField",         "button_MakePayCredit",     800,  "800",   {"801"}},
        {"payCreditField",         "button_MakePayCredit",     9000, "5000",  {"5001"}},
        {"putAmountDepositField",  "button_PutAmountDeposit",  0,    "5000",  {"99", "5001"}},
        {"takeAmountDepositField", "button_TakeAmountDeposit", 0,    "700",   {"701"}},
    };
    // clang-format on
    // 4294967796 is 500 in 32 bits.
    const char* const rubbish[] = {"0", "-500", "50.0", "5e02", "1 00", "NaN", "4294967796", "00000000500000000000"};

    // A withdrawal stops at these 700, a deposit at the 5000 in hand, and a repayment at the debt
    // or the money in hand, whichever is less: 800 owed allows 800, but 9000 owed allows 5000.
    bank().summUnderPercents = 700;
    open("bank");
    for (Case each : cases) {
        bank().summCredit = each.owed;
        each.refused.insert(each.refused.end(), std::begin(rubbish), std::end(rubbish));
        for (const std::string& text : each.refused) {
            enter(each.field, "");
            // Keys arrive one at a time, so the text passes through allowed amounts: a deposit of
            // 5001 goes by way of 500, and the last key has to disable the button again.
            for (const char key : text)
                game.type(std::string(1, key));
            EXPECT_FALSE(usable(each.button)) << each.field << ' ' << text;
        }
        enter(each.field, each.accepted ? each.accepted : "0");
        EXPECT_EQ(usable(each.button), each.accepted != nullptr) << each.field;
    }
    // The last row left 700 in the withdrawal field with its button enabled; typing in another
    // field must disable it.
    enter("payCreditField", "-5");
    EXPECT_FALSE(usable("button_TakeAmountDeposit"));
    EXPECT_EQ(playerData().balance, 5000);
}

TEST_F(PhoneTest, APaymentWhileTheBankIsOpenTakesBackWhatCanNoLongerBeAfforded) {
    open("bank");
    // This is all the money in hand, so losing one dollar makes it too much. Nothing is typed
    // afterwards; a single step of the game has to update the button.
    enter("putAmountDepositField", "5000");
    ASSERT_TRUE(usable("button_PutAmountDeposit"));
    avatar().updateBalance(-1);
    game.step();
    EXPECT_FALSE(usable("button_PutAmountDeposit"));
}

TEST_F(PhoneTest, TheGoalsShowTheCurrentListAndEveryReward) {
    for (const char* id : {"task_d_1_1", "task_d_1_2", "task_d_1_3"})
        playerData().setsOfGoals.at(id)->completed = true;
    open("tasks");
    game.tap("tab_district_3");
    EXPECT_FALSE(game.find("set_1"));

    open("tasks");
    EXPECT_EQ(game.textOf("text_NameDistrict"), "Staten Island");
    EXPECT_TRUE(game.find("set_3/CompleteLayer") && game.find("set_4/Focus") && game.find("set_5/LockLayer"));
    EXPECT_LE(boundsOf("set_4").max().x, boundsOf("panel_SetsOfGoals").max().x);
    EXPECT_EQ(game.textOf("set_4/Badges"), "+1");
    EXPECT_EQ(game.textOf("set_7/Badges"), "+750$\n+2\n+2");
}

TEST_F(PhoneTest, RecipesAreListedOnceAndLockedByTheCookingLevel) {
    open("recipes");
    const std::string first = game.textOf("panel_Recipes");
    EXPECT_THAT(first, HasSubstr("Cooking level 1"));
    // Nothing changed in between, so an equal text means that the second opening did not append a
    // second list.
    open("recipes");
    EXPECT_EQ(game.textOf("panel_Recipes"), first);

    playerData().points_cooking = 2;
    open("recipes");
    EXPECT_FALSE(game.shows("Cooking level 2"));
    EXPECT_TRUE(game.shows("Cooking level 3"));
}

TEST_F(PhoneTest, TheGiftCalendarFollowsTheStreak) {
    // Launches the game on the given day of the month, dismisses the reward that comes up and
    // returns seven marks: x for a gift already taken, o for the one in focus and a dot for the
    // rest.
    const auto marksOn = [this](int date) {
        game.options.date = DateTime::fromDate(2027, 1, date);
        game.restart();
        tapWhenReady("button_closeReward");
        // The points of a gift may open new jobs.
        if (game.find("button_closeInfo"))
            game.tap("button_closeInfo");
        open("daily_gifts");
        std::string marks;
        for (int day = 1; day <= 7; ++day)
            marks += game.find(format("clearGift_{}", day)) ? 'x' : game.find(format("focusGift_{}", day)) ? 'o' : '.';
        return marks;
    };
    playerData().day = 3;
    playerData().nextDateGift = {};
    EXPECT_EQ(marksOn(1), "xo.....");
    // The second day in a row adds a mark. The third is left out, so the fourth starts the streak
    // over with one gift taken.
    EXPECT_EQ(marksOn(2), "xxo....");
    EXPECT_EQ(marksOn(4), "xo.....");
    // The fifth day follows on the fourth, so the streak holds and the seventh gift comes into
    // focus. A day later the round begins afresh with nothing marked.
    playerData().currentDayGift = 6;
    EXPECT_EQ(marksOn(5), "xxxxxxo");
    EXPECT_EQ(marksOn(6), "o......");
    EXPECT_EQ(game.textOf("gift_7/Contents"), "+5000$\n+8");
}

TEST_F(PhoneTest, TheMoneyOfferPaysOnlyForAVideoWatchedToTheEnd) {
    // The offer is 2% of the balance, held between 250 and 5000: 100000 gives 2000, 1e6 would give
    // 20000 and is cut to 5000, and a debt still gets 250. The last row leaves 100000 as the
    // balance for the steps below.
    const std::pair<double, const char*> offers[] = {{-300, "+250$"}, {1e6, "+5000$"}, {100000, "+2000$"}};
    for (const auto& [balance, text] : offers) {
        playerData().balance = balance;
        tapWhenReady("Button_OffersAds");
        EXPECT_EQ(game.textOf("value_getMoneyBonus"), text);
        game.tap("panel_Offers_Ads/button_close");
    }

    game.tap("Button_OffersAds");
    game.tap("button_getMoneyBonus");
    game.wait(1);
    game.tap("AdCard/button_close");
    EXPECT_EQ(playerData().balance, 100000);

    game.wait(2);
    game.tap("button_getMoneyBonus");
    game.wait(BuiltInAds::kCountdownSeconds);
    game.tap("AdCard/button_finishAndClose");
    game.step();
    EXPECT_EQ(playerData().balance, 102000);
    EXPECT_FALSE(game.find("button_getMoneyBonus"));
    game.wait(2);
    EXPECT_EQ(game.textOf("value_getMoneyBonus"), "+2040$");
}

TEST_F(PhoneTest, NamesOnTheLeaderboardArePlainTextThatKeepsToItsRow) {
    open("rating");
    EXPECT_TRUE(game.find("panel_Rating/EmptyNote"));
    EXPECT_EQ(game.textOf("text_scorePlayer"), "5000$");

    const std::string tags = "<size=300><color=red>Boss</color>";
    // Each line is a name and a score: markup with the largest signed 32-bit score, a score of
    // zero, a name of 100000 letters, and bytes that are not valid UTF-8 with control characters
    // and a literal {0}.
    std::string board = format("{}|2147483647\nbroke|0\n{}|9\n\xFF\xC3\r\v{{0}}|8\n", tags, std::string(100000, 'W'));
    for (int more = 0; more < 5000; ++more)
        board += "crowd|1\n";
    hub().ratingManager->OrganizeInfo(board);
    open("rating");
    EXPECT_EQ(game.textOf("pos_0/Name"), tags);
    // A zero score gets no row but keeps its place in the count, so the next row is pos_2 with the
    // number 3. The thousands of names added above do not reach pos_100.
    EXPECT_FALSE(game.find("pos_1") || game.find("pos_100"));
    EXPECT_EQ(game.textOf("pos_2/Number"), "3");
    // The name must end before its score and the score inside the panel, and the name may be no
    // taller than the ordinary row pos_4.
    for (const std::string row : {"pos_0", "pos_2", "pos_3"}) {
        EXPECT_LE(boundsOf(row + "/Name").max().x, boundsOf(row + "/Rating").x) << row;
        EXPECT_LE(boundsOf(row + "/Rating").max().x, boundsOf("panel_Rating").max().x) << row;
        EXPECT_LE(boundsOf(row + "/Name").height, boundsOf("pos_4").height) << row;
    }
}

} // namespace
} // namespace game
