/*
 * Plays parts of a hero's day by tapping through the screens, then checks the player's data, the
 * hub's mode and speed, and the texts shown. The tests put the hero in a known state by writing to
 * playerData(), start something with a tap and compare what changed. The clock moves through
 * passUntil and waitFor, so the hour and the hero's energy have to suit a place or an action
 * before it is tried. Two tests also leave or kill the game and carry on from the save.
 */
#include "core/MyPlayer.h"
#include "platform/scene/Scenes.h"
#include "support/LifeTest.h"

namespace game {
namespace {

using DailyLifeTest = LifeTest;

constexpr char kCafe[] = "id_d1_cafe_1";

TEST_F(DailyLifeTest, RentsCooksAndSleepsAtHome) {
    const double rent = building(kHome).priceRent;
    game.walk(kHome);
    EXPECT_EQ(game.textOf("text_companyName"), "Realty for renting");
    EXPECT_FALSE(game.find("Button_Visit"));
    game.tap("Button_RentRealty");
    EXPECT_EQ(game.textOf("text_companyName"), "My realty");
    EXPECT_EQ(game.textOf("text_balance"), numberText(5000 - rent) + "$");

    furnish("homeGoods_1");
    furnish("homeGoods_2");
    avatar().save_Product("product_buns_16", 1);
    avatar().save_Product("product_chicken_5", 0.5);
    playerData().food = 20;
    game.tap("Button_Visit");
    game.tap("Action_place_refrigerator");
    const float calories = playerData().ccalToday;
    perform("contentActions/food_3");
    EXPECT_NEAR(playerData().food, 75, 2.5);
    EXPECT_FLOAT_EQ(playerData().ccalToday - calories, 500);
    // Each pair reads as portion needed, then amount left: of 1 bun stored 0.5 was eaten, which
    // leaves 0.5, while the 0.5 of chicken is used up to 0. With one ingredient short the dish
    // cannot be made again, so its row is disabled.
    EXPECT_EQ(game.textOf("food_3/Layer_extraText"), "Buns 0.5/0.5, Chicken 0.5/0");
    EXPECT_TRUE(disabled("contentActions/food_3"));

    game.tap("contentActions/Action_place1");
    // Sleep begins at 23:00 on day 1 and runs past midnight, hence day 2 below.
    passUntil(1, at(23));
    playerData().energy = 10;
    perform("Action_place_bed");
    EXPECT_EQ(playerData().day, 2);
    EXPECT_GT(playerData().energy, 99);

    game.tap("Button_CancelAction");
    EXPECT_EQ(avatar().mode_visible, modeVisiblePlayer::none);
    EXPECT_EQ(game.textOf("text_buildName"), building(kHome).nameOfPlace);
    game.tap("panel_info_cancel_rent");
    EXPECT_TRUE(playerData().realty.empty());
    EXPECT_TRUE(game.find("Button_RentRealty"));
}

TEST_F(DailyLifeTest, SleepBegunBeforeTheMainMenuIsLeftWithTheGame) {
    rentHome();
    furnish("homeGoods_1");
    // Saving and leaving, then dropping the game for a new one.
    for (const auto& taps : {std::vector<const char*>{"button_MainMenu"}, {"button_NewGame", "text=Yes"}}) {
        game.tap("Button_Visit");
        // The bed refuses a hero whose energy is full, so each round starts with a tired one.
        playerData().energy = 10;
        game.tap("Action_place_bed");
        // Had no sleep begun, the checks after leaving would pass without proving anything, so the
        // test stops here.
        ASSERT_GT(hub().speedTime, 1);
        game.tap("Button_Pause");
        for (const char* target : taps)
            game.tap(target);
        game.wait(1);
        EXPECT_EQ(hub().mode, modeGame::none) << taps.front();
        EXPECT_EQ(hub().speedTime, 1) << taps.front();
        tapWhenReady("button_ContinueSaved");
        // The next round taps Button_Visit, which needs the avatar back and the scene fully
        // loaded.
        waitFor([] { return hasAvatar() && !Scenes::loading(); });
    }
}

TEST_F(DailyLifeTest, EatsOutAndStopsBeforeLeaving) {
    passUntil(1, at(12));
    visit(kCafe);
    const double balance = playerData().balance;
    const double price = gameUI().actions.at("food_1")->price;
    game.tap("contentActions/food_1");
    EXPECT_EQ(hub().speedTime, 30);
    game.tap("contentActions/drink_1");
    EXPECT_EQ(playerData().balance, balance - price) << "a second order is ignored while the first is eaten";

    // The first tap only ends the meal and brings speedTime from 30 back to 1; the second one
    // leaves the cafe.
    game.tap("Button_CancelAction");
    EXPECT_EQ(hub().speedTime, 1);
    EXPECT_TRUE(isInside(kCafe));
    game.tap("Button_CancelAction");
    EXPECT_FALSE(playerData().currentBuild);
    EXPECT_FALSE(game.find("panel_Actions"));
    EXPECT_TRUE(game.find("Button_Visit"));

    game.kill();
    game.restart();
    waitFor(hasAvatar);
    // The price is still gone after the kill, so the payment has to be in the save by then.
    EXPECT_EQ(playerData().balance, balance - price);
}

TEST_F(DailyLifeTest, ThePeopleOfAPlaceHideItsBarUntilTheyAreClosed) {
    passUntil(1, at(12));
    visit(kCafe);
    game.tap("button_Humans");
    EXPECT_FALSE(game.find("PlaceBar"));
    game.tap("panel_Humans/button_close");
    EXPECT_TRUE(game.find("contentActions/food_1"));
}

TEST_F(DailyLifeTest, ABetIsPaidAtOnceAndEitherWonBackTwiceOrLost) {
    playerData().points_charm = 50;
    passUntil(1, at(20));
    visit("id_d1_casino_1");
    const double balance = playerData().balance;
    const auto bet = std::ranges::find_if(
        gameUI().actions, [](const auto& entry) { return entry.second->type == typeActions::putOnBlack; });
    ASSERT_NE(bet, gameUI().actions.end());
    const double stake = bet->second->price;
    game.tap("contentActions/" + bet->first);
    // Either result is accepted, and the balance tells which one came: from 5000 with a stake of
    // 100 it must become 5100 or 4900. An unchanged balance counts as lost and fails the next
    // check.
    const bool won = playerData().balance > balance;
    EXPECT_EQ(playerData().balance, balance + (won ? stake : -stake));
    expectMessage(won ? "You won" : "You lose...");
    EXPECT_EQ(savedRecord()->balance, playerData().balance);
    EXPECT_EQ(hub().mode, modeGame::none);
}

TEST_F(DailyLifeTest, RefusesWhatTheHeroCannotDo) {
    // A refused tap starts no action, takes no money and shows its reason. The balance is read
    // afresh in each call, because the test sets it anew before the last one.
    const auto refuses = [this](const std::string& row, const std::string& reason) {
        const double balance = playerData().balance;
        game.tap(row);
        EXPECT_EQ(hub().mode, modeGame::none) << reason;
        EXPECT_EQ(playerData().balance, balance) << reason;
        expectMessage(reason);
    };
    rentHome();
    furnish("homeGoods_1");
    furnish("homeGoods_7");
    game.tap("Button_Visit");
    playerData().energy = 100;
    refuses("Action_place_bed", "The energy is full, do something else...");
    refuses("Action_place_gameConsole", "To play on the console, you need a TV.");
    refuses("button_cars", "You don't have a car!");
    game.tap("Button_CancelAction");

    passUntil(1, at(11));
    visit("id_d1_fitness_2");
    playerData().energy = 0.5f;
    refuses("Action_workout_1", "Your hero needs rest.");
    game.tap("Button_CancelAction");

    visit(kCafe);
    // One hundredth below the price is enough to be refused.
    playerData().balance = gameUI().actions.at("food_1")->price - 0.01;
    refuses("contentActions/food_1", "Not enough money!");
}

TEST_F(DailyLifeTest, NeglectEndsInHospitalUntilCured) {
    PlayerData& player = playerData();
    player.energy = player.food = 5;
    player.health = 52;
    waitFor([] { return isInside(typeBuilds::hospital); });
    expectMessage("You got sick and were admitted to the hospital");
    EXPECT_EQ(player.balance, 5000 - sceneData().hospital->priceVisit);

    game.tap("Button_CancelAction");
    expectMessage("You need to be 100% health.");
    game.tap("button_taxi");
    expectMessage("You need to be 100% cured.");
    EXPECT_TRUE(isInside(typeBuilds::hospital));

    // The cap of 60 keeps the test from hanging should health never reach 99; the checks on
    // leaving then decide.
    for (int hour = 0; hour < 60 && player.health < 99; ++hour)
        perform("text=Watch TV");
    game.tap("Button_CancelAction");
    game.wait(1);
    EXPECT_FALSE(player.currentBuild);
    EXPECT_FALSE(game.find("panel_BuildActions"));

    game.walk(kHome);
    EXPECT_EQ(game.textOf("text_buildName"), building(kHome).nameOfPlace);
}

TEST_F(DailyLifeTest, AHeroWhoFallsIllOverThePlayerScreenIsTakenInWithItClosed) {
    game.tap("button_PlayerMenu");
    // Health alone is lowered here; energy and food are left as they are, unlike in the neglect
    // test.
    playerData().health = 45;
    waitFor([] { return isInside(typeBuilds::hospital); });
    EXPECT_FALSE(game.find("panel_PlayerMenu"));
    EXPECT_EQ(hub().type_place, TypePlace::main);
    EXPECT_TRUE(game.find("text=Watch TV"));
    EXPECT_TRUE(game.find("text_time"));
}

} // namespace
} // namespace game
