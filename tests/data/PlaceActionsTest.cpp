/*
 * Tests the actions and destinations that DataGame draws up from a place, the player's state and
 * the person met. The fixture loads the catalogue and ties these records together by hand; a test
 * changes a few fields and asks again, mostly through `offer`. Changes pile up within a test, so
 * the order of its steps matters.
 */
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "data/Records.h"
#include "support/CapturedLog.h"
#include "support/EngineTest.h"
#include "world/BuildObject.h"
#include "world/Human.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum typeBuilds;
using testing::ElementsAre;

// A hub, a player and a person that never start.
class PlaceActionsTest : public EngineTest {
protected:
    PlaceActionsTest() {
        DataGame::loadData();
        player.sex = sex::male;
        person.sex = sex::female;
    }

    // Sets the kind on the place as well as passing it, so that the two agree. The remaining flags
    // are fixed at false, and a test that needs one of them calls getActionsFromPlaces itself.
    Table<ActionMyPlayer> offer(typeBuilds kind, bool showFood = false, bool treat = false) {
        place->typeBuild = kind;
        return DataGame::getActionsFromPlaces(kind, place.get(), hero, false, showFood, false, treat);
    }

    static std::vector<std::string> names(const Table<ActionMyPlayer>& actions) {
        std::vector<std::string> all;
        for (const auto& [id, action] : actions)
            all.push_back(action->nameAction);
        return all;
    }

    CapturedLog log;
    // Declared in the order of use: `player` refers into the record held by `hero`, and `place` is
    // also the player's current building. Replacing hero.player_data would leave `player`
    // dangling.
    GameObject& asleep = GameObject::createTemplate("Asleep");
    SceneControl& sceneControl = asleep.add<SceneControl>();
    MyPlayer& hero = asleep.add<MyPlayer>();
    Human& person = asleep.add<Human>();
    PlayerData& player = *(hero.player_data = std::make_shared<PlayerData>());
    std::shared_ptr<Build> place = player.currentBuild = std::make_shared<Build>(Build{.idBuild = "here"});
};

TEST_F(PlaceActionsTest, PricesFollowTheLevelAndTheTreat) {
    EXPECT_FALSE(offer(cafe).contains("food_5"));
    hero.human_dating = person;
    // At the theatre, level 3 costs 1.3 times level 1: 36 x 1.3 = 46.8.
    const std::tuple<typeBuilds, int, bool, const char*, const char*> cases[] = {
        {theatre, 1, false, "Action_place1", "36"},       {theatre, 3, false, "Action_place1", "46.8"},
        {cinema, 2, true, "Action_place1", "84"},         {gameClub, 3, true, "Action_place1", "30"},
        {restaurant, 2, true, "food_5", "16.8"},          {bookstore, 3, false, "book_1", "45"},
        {supermarket, 2, false, "product_soda_2", "1.8"}, {casino, 5, false, "Action_place6", "1000"},
    };
    for (const auto& [kind, level, treat, id, price] : cases) {
        place->levelBuild = level;
        // Compared as text, so that prices such as 46.8 need no exact floating-point match.
        EXPECT_EQ(numberText(offer(kind, false, treat).at(id)->price), price) << enumName(kind);
    }
}

TEST_F(PlaceActionsTest, GroceriesAreSortedAndTheDearestIsSoldOnlyInTheLastDistrict) {
    EXPECT_EQ(names(offer(supermarket)).front(), "Absinthe");
    EXPECT_FALSE(offer(supermarket).contains("productAlco_14"));
    // Nothing but the district changes between the two checks.
    place->numberDistrict = 5;
    EXPECT_TRUE(offer(supermarket).contains("productAlco_14"));
}

TEST_F(PlaceActionsTest, OnlyCarsParkedHereAreRefuelled) {
    // `car` and the player's entry share one object, so setting idBuild below parks the player's
    // own car.
    const auto car = player.cars["car"] = std::make_shared<Car>(Car{.petrolMax = 50, .petrol = 37.5});
    EXPECT_TRUE(offer(gasStation).empty());
    car->idBuild = "here";
    // The tank lacks 50 - 37.5 = 12.5, and the price is the whole number 12.
    EXPECT_EQ(offer(gasStation).at("Action_place1")->price, 12);
}

TEST_F(PlaceActionsTest, AHomeOffersEachKindOfItemOnceAndNoBedOnADate) {
    // Two of each item, so that a repeated one would show up as a further name.
    for (const int number : {1, 1, 5, 5})
        player.homeItems["here"].push_back(DataGame::dict_HomeGoods.at(format("homeGoods_{}", number)));
    place->energyRecoveryTime = 30;
    EXPECT_THAT(names(offer(house)), ElementsAre("Sleep", "Exercise", "Exercise"));
    EXPECT_FLOAT_EQ(offer(house).at("Action_place_bed")->time, 420);
    // Called directly because `offer` keeps the sixth argument false.
    EXPECT_TRUE(DataGame::getActionsFromPlaces(house, place.get(), hero, false, false, true).empty());
    hero.mode_meeting = true;
    EXPECT_FALSE(offer(house).contains("Action_place_bed"));
}

TEST_F(PlaceActionsTest, ADateIsOfferedOnlyWhatCanBeCooked) {
    place->save_Product("product_eggs_4", 1);
    place->save_Product("product_juice_1", 1);
    // The stock is there already, but it is not offered until the place is among the player's
    // realty.
    EXPECT_THAT(names(offer(house, true)), ElementsAre("Back"));
    player.realty["here"] = place;
    EXPECT_THAT(names(offer(house, true)), ElementsAre("Back", "Juice", "Omelet with bekon"));
    // With the same stock, the date takes the omelet off the list and leaves the juice.
    hero.human_dating = person;
    EXPECT_THAT(names(offer(house, true)), ElementsAre("Back", "Juice"));
}

TEST_F(PlaceActionsTest, AnAnswerBeyondThePlayersRhetoricIsShownButLocked) {
    // In a dialog the actions are the answers of the person chosen, so the kind of building passed
    // is `none`.
    sceneControl.type_place = TypePlace::dialog;
    sceneControl.choosedHuman = person;
    person.stepDialog = 2;
    person.structDialog = {{"dialog_1", {.text = "Joke", .needRhetoric = 10}}, {"dialog_2", {}}};
    EXPECT_THAT(names(offer(none)),
                ElementsAre("Joke\n<size=28><color=#FF6951>(Rhetoric 10)</color></size>", "Finish"));
    EXPECT_FALSE(offer(none).at("dialog_1")->active);
    // Having exactly the rhetoric asked for is enough. With the mobile event the list also shrinks
    // to a single answer.
    player.points_rhetoric = 10;
    person.typeEventDialog = typeEventDialog::mobile;
    EXPECT_TRUE(offer(none).back().second->active);
    EXPECT_EQ(offer(none).size(), 1u);
}

TEST_F(PlaceActionsTest, EveryJobHasWorkAndItGoesFasterInTheFirstDays) {
    for (const auto& [id, job] : DataGame::dict_Jobs) {
        player.jobData = job;
        EXPECT_EQ(DataGame::getWorkActionsFromPlaces(hero).size(), 3u) << id;
    }
    player.jobData = DataGame::dict_Jobs.at("job_5");
    // Day 10 is the last of the faster days: 28.75 x 1.2 = 34.5.
    for (const auto& [day, work] : {std::pair{10, 34.5f}, {11, 28.75f}}) {
        player.day = day;
        EXPECT_FLOAT_EQ(DataGame::getWorkActionsFromPlaces(hero).front().second->work, work);
    }
}

TEST_F(PlaceActionsTest, DestinationsLeaveOutStrangersDoorsAndTheCurrentPlace) {
    GameObject& buildings = GameObject::create("LocationBuildings");
    // Only "cafe" and "to let" may be listed. "here" is the current place, "hidden" is not shown,
    // and "office" and "villa" are doors closed to the player. The apartment is open to a visitor
    // because it is for rent.
    const BuildSettings district[] = {
        {.idBuild = "here", .typeBuild = cafe},
        {.idBuild = "cafe", .typeBuild = cafe, .numberZone = 1},
        {.idBuild = "hidden", .typeBuild = cafe, .show = false},
        {.idBuild = "office", .typeBuild = office},
        {.idBuild = "to let", .typeBuild = apartment, .rent = true, .numberZone = 5},
        {.idBuild = "villa", .typeBuild = house},
    };
    // Each building becomes a child object, and fill_data must run before the buildings are
    // listed.
    for (const BuildSettings& settings : district)
        buildings.addChild(settings.idBuild).add<BuildObject>(settings).fill_data();
    const auto listed = [this](int selection) {
        std::vector<std::string> ids;
        for (const auto& build : DataGame::getBuildsInDistrict(hero, selection))
            ids.push_back(build->idBuild);
        return ids;
    };
    EXPECT_THAT(listed(DataGame::kAllPlaces), ElementsAre("to let", "cafe"));
    EXPECT_THAT(listed(DataGame::kEatingPlaces), ElementsAre("cafe"));
    EXPECT_THAT(listed(DataGame::kDatePlace), ElementsAre());
}

} // namespace
} // namespace game
