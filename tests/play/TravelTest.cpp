/*
 * Plays journeys through the travel screen by metro, taxi and car and on foot, and checks what
 * they cost in money, fuel, energy and time. Tests of the first group start inside the bar at noon
 * with a balance of 100. Most pick a way and a place with choose(), press the go button and let
 * rideTo() step the game until the moving panel is gone. They also change the player's record
 * directly between taps, so the order of statements matters. The last test leaves that fixture and
 * follows a tracked place on the minimap instead.
 */
#include "core/MyPlayer.h"
#include "data/GlobalFunctions.h"
#include "support/LifeTest.h"

namespace game {
namespace {

// The bar, in zone 9, never closes. The gym is in the same zone and costs 15; the cinema, in zone 6, is open 10 to 2.
constexpr char kBar[] = "id_d1_bar_2";
constexpr char kGym[] = "id_d1_fitness_2";
constexpr char kCinema[] = "id_d1_cinema_1";

class TravelTest : public LifeTest {
protected:
    void SetUp() override {
        LifeTest::SetUp();
        // The clock and the place come first and the balance last, so neither step can alter the
        // 100 that the tests count from.
        tickTo(at(12));
        goInside(kBar);
        playerData().balance = 100;
    }

    void goInside(const std::string& id) {
        hub().movePlayerInThePlace(building(id), 0);
        game.wait(0.1);
    }

    // Returns a reference to the newest entry of the player's own list, so a test can set its
    // petrol in place. It counts on saveNewCar() adding at the end; an id missing from dict_Cars
    // makes at() throw.
    static Car& buyCar(const std::string& id) {
        avatar().saveNewCar(*DataGame::dict_Cars.at(id));
        return *playerData().cars.back().second;
    }

    // Stops short of the go button, so that a test can read the row or the refusal first. Going by
    // car takes one more tap, since the car is confirmed before a place is picked.
    void choose(const std::string& way, const std::string& place) {
        game.tap(way);
        if (way == "button_cars")
            game.tap("button_ChooseCar");
        game.tap(place);
    }

    // Returns the minutes that the arrival added to the clock.
    float rideTo(const std::string& place) {
        EXPECT_TRUE(disabled("button_Close"));
        // Holds the clock as it stood before the last step with the panel on screen, so the
        // difference covers only that closing step. Call this straight after setting off: with no
        // panel the loop is skipped, before stays 0 and the result is the full clock value.
        float before = 0;
        while (game.find("panel_Moving")) {
            before = playerData().timeValue;
            game.step();
        }
        EXPECT_TRUE(isInside(place));
        EXPECT_EQ(hub().type_place, TypePlace::main);
        // The stage has to be gone by the same step that removes the panel, as nothing is waited
        // for in between.
        EXPECT_EQ(GameObject::find("RideStage"), nullptr);
        return playerData().timeValue - before;
    }
};

TEST_F(TravelTest, MetroAndTaxiChargeTheFareAndEndInsideTheDestination) {
    struct Case {
        const char* way;
        const char* place;
        const char* row;
        double cost;
        float minutes;
    };
    // The gym's fee is paid on top of the fare.
    for (const Case& ride :
         {Case{"button_metro", kCinema, "00:22\n1$", 1, 22}, Case{"button_taxi", kGym, "00:08\n16$", 16 + 15, 8}}) {
        // Read anew for each ride, because the rides follow on: the metro leaves 100 - 1 = 99, and
        // the taxi, which sets out from the cinema and not from the bar, leaves 99 - 31 = 68.
        const double balance = playerData().balance;
        choose(ride.way, ride.place);
        EXPECT_TRUE(game.textOf(ride.place).ends_with(ride.row)) << game.textOf(ride.place);
        game.tap("button_GO");
        EXPECT_NEAR(rideTo(ride.place), ride.minutes, 1);
        EXPECT_EQ(playerData().balance, balance - ride.cost);
        game.wait(0.1);
    }
}

TEST_F(TravelTest, AnOwnCarBurnsFuelAndStaysWhereItWasDriven) {
    Car& car = buyCar("Car_1A");
    car.petrol = 12.25;
    game.tap("button_cars");
    // The screen shows 12.25 with one decimal, while the fuel check after the ride works on the
    // exact value: 12.25 - 1.3 = 10.95.
    EXPECT_EQ(game.textOf("text_Tank"), "12.2/50L");
    game.tap("button_ChooseCar");
    game.tap(kCinema);
    game.tap("button_GO");
    EXPECT_NEAR(rideTo(kCinema), 7, 1);
    EXPECT_DOUBLE_EQ(car.petrol, 12.25 - 1.3);
    EXPECT_EQ(playerData().balance, 100);
    EXPECT_NE(hub().pointParking->findDescendant(car.idCar), nullptr);

    // The player is moved back directly, not driven, so the first car stays at the cinema. With
    // the second one bought here, the list holds one car at hand and one elsewhere.
    goInside(kBar);
    buyCar("Car_1B");
    game.tap("button_cars");
    EXPECT_EQ(game.tapObstacle("button_ChooseCar"), "");
    game.tap("buttonRight");
    EXPECT_EQ(game.textOf("text_info"), "The car is here - Cinema (Staten Island).");
    EXPECT_TRUE(disabled("button_ChooseCar"));
    EXPECT_TRUE(disabled("buttonRight"));

    // The screen is still open on the first car, so the tank text has to follow the refill by
    // itself within the wait.
    hub().adsManager->getReward(TypeAds::refuelAllCars, TypePoints::none, 0);
    game.wait(1.1);
    EXPECT_EQ(game.textOf("text_Tank"), "50/50L");
}

TEST_F(TravelTest, AFareBeyondTheBalanceIsWalked) {
    // The taxi costs 16, so 15.5 falls short by 0.5 and walking is offered. The 01:50 in the
    // question is the 110 minutes checked at the end.
    playerData().balance = 15.5;
    choose("button_taxi", kCinema);
    game.tap("button_GO");
    EXPECT_TRUE(game.shows("Not enought 0.5$"));
    EXPECT_TRUE(game.shows("Travel time: 01:50."));
    // Declining keeps the chosen place, so a second press of the go button brings the question
    // back.
    game.tap("buttonNo");
    game.tap("button_GO");
    // Energy is set just before consenting and read before the journey is played out, so the 18
    // points have to go on setting off, not on arrival.
    playerData().energy = 80;
    game.tap("buttonYes");
    EXPECT_NEAR(playerData().energy, 80 - 18, 0.2);
    EXPECT_NEAR(rideTo(kCinema), 110, 1);
    EXPECT_EQ(playerData().balance, 15.5);
}

TEST_F(TravelTest, GoIsRefusedWithTheReason) {
    struct Case {
        const char* way;
        const char* place;
        float minute;
        double balance;
        std::string reason;
    };
    // With 1.2 in the tank, the trip to the cinema, which burns 1.3, is just out of reach.
    buyCar("Car_1A").petrol = 1.2;
    // clang-format off
    for (const Case& refusal : {
             // The missing 2.5 is the fee of 15 less 12.5. For the cinema, the 22 minutes of the
             // metro count before the hours are compared: 9:30 gives 9:52, too early, and 1:39
             // gives 2:01, too late, but 9:38 gives 10:00 and 23:50 gives 0:12, both within hours.
             Case{"button_metro", kGym,    at(12),     12.5, "Not enought 2.5$ for visit"},
             Case{"button_cars",  kCinema, at(12),     100,  "There is not enough gasoline."},
             Case{"button_metro", kCinema, at(9, 30),  100,  "The place will be closed."},
             Case{"button_metro", kCinema, at(1, 39),  100,  "The place will be closed."},
             Case{"button_metro", kCinema, at(9, 38),  100,  ""},
             Case{"button_metro", kCinema, at(23, 50), 100,  ""}}) {
        // clang-format on
        SCOPED_TRACE(GlobalFunctions::getTimeText(refusal.minute));
        tickTo(refusal.minute);
        playerData().balance = refusal.balance;
        choose(refusal.way, refusal.place);
        EXPECT_EQ(game.find("text_info") ? game.textOf("text_info") : "", refusal.reason);
        // The button is only probed, not pressed, so the two allowed cases leave the player in the
        // bar as well and the next case can begin there.
        EXPECT_EQ(game.tapObstacle("button_GO").empty(), refusal.reason.empty());
        game.tap("button_Close");
        game.wait(0.1);
        EXPECT_EQ(playerData().balance, refusal.balance);
        EXPECT_TRUE(isInside(kBar));
    }
}

TEST_F(TravelTest, OtherDistrictsHaveNoPlaces) {
    game.tap("button_metro");
    // The place where the player already is does not appear among the destinations.
    EXPECT_EQ(game.find(kBar), nullptr);
    game.tap("tab_district_3");
    game.wait(0.1);
    EXPECT_EQ(game.textOf("text_NameDistrict"), "Queens");
    EXPECT_TRUE(game.shows("There are no places to go to here."));
}

TEST_F(TravelTest, TheTutorialKeepsToItsDistrictButLetsNothingBarTheWayHome) {
    constexpr int kGoHomeStep = 22;
    playerData().realty[kHome] = building(kHome).build_data;
    // 500 is more than the balance of 100, so the fee would bar either place; home has to stay
    // open all the same.
    building(kHome).build_data->priceVisit = building(kGym).build_data->priceVisit = 500;
    game.tap("button_metro");
    playerData().task_tutorial_number = kGoHomeStep;
    for (const char* place : {kGym, kHome}) {
        game.tap(place);
        // Both places start out disabled and only home is released during the wait, so a check
        // made at once could not tell them apart. The comparison with kHome is of pointers, which
        // works because place was set from kHome itself.
        EXPECT_TRUE(disabled("button_GO"));
        game.wait(0.6);
        EXPECT_EQ(game.tapObstacle("button_GO").empty(), place == kHome);
    }
    game.tap("tab_district_2");
    expectMessage("you cannot move to other districts!");
    EXPECT_TRUE(disabled("button_GO"));
}

TEST_F(TravelTest, TheAmbulanceClosesTheScreenButWaitsForTheEndOfARide) {
    const auto inHospital = [] { return isInside(typeBuilds::hospital); };
    choose("button_metro", kCinema);
    game.tap("button_GO");
    // Health drops once the ride is under way. rideTo() still expects to end inside the cinema, so
    // the ambulance may not cut in before the arrival.
    playerData().health = 1;
    rideTo(kCinema);

    // This time the travel screen is open but no ride has begun, so the ambulance has to close it.
    game.tap("button_taxi");
    waitFor(inHospital);
    game.wait(0.1);
    EXPECT_EQ(game.find("panel_Moving"), nullptr);
    EXPECT_EQ(hub().type_place, TypePlace::main);
    EXPECT_NE(game.find("panel_ItemActions"), nullptr);
}

TEST_F(TravelTest, AGameQuitDuringARideGoesOnAtTheDestination) {
    choose("button_taxi", kCinema);
    game.tap("button_GO");
    // The fare is paid and the ride unfinished at this point. The reloaded record holds 100 - 16 =
    // 84, and the avatar stands within 1 unit of the cinema's door.
    game.restart();
    game.wait(1);
    EXPECT_EQ(playerData().balance, 100 - 16);
    EXPECT_LT(glm::distance(avatar().object().position(), building(kCinema).effect_open_pos), 1);
}

TEST_F(TravelTest, LeavingForTheMenuEndsARide) {
    choose("button_metro", kCinema);
    game.tap("button_GO");
    gameUI().exitInMainMenu();
    game.wait(5);
    // rideTo() expects this object gone after a normal arrival; here the ride is cut off halfway
    // and it has to go all the same.
    EXPECT_EQ(GameObject::find("RideStage"), nullptr);
}

using NavigatorTest = LifeTest;

// Runs on plain LifeTest, without the bar, the noon clock or the balance set up above.
TEST_F(NavigatorTest, TracksAPlaceUntilTheAvatarStandsAtItsDoor) {
    game.tap("Button_Minimap");
    EXPECT_EQ(game.find("button_tracking"), nullptr);
    game.tap("button_food");
    EXPECT_EQ(game.find(kCinema), nullptr);
    game.tap("button_fun");
    game.tap(kBar);
    // A place that never closes has no hours to show, hence no such text for the bar.
    EXPECT_EQ(game.find("timeWork"), nullptr);
    game.tap(kCinema);
    EXPECT_EQ(game.textOf("timeWork"), "10-02:00 (Closed)");
    game.tap("button_tracking");
    game.wait(0.1);

    const Vec3 door = building(kCinema).effect_open_pos;
    const GameObject& arrow = *sceneData().effectArrowTrackingObj;
    // For unit vectors, a dot product above 0.99 means that the arrow strays less than about 8
    // degrees from the door.
    EXPECT_GT(glm::dot(arrow.forward(), glm::normalize(door - arrow.position())), 0.99f);
    EXPECT_EQ(GameObject::find("minimap_point")->position().x, building(kCinema).object().position().x);
    EXPECT_NE(game.find("panel_Minimap/Way/Dot"), nullptr);

    // Another screen only hides the minimap panel; the tracking goes on, and the panel is back
    // once the menu is closed.
    game.tap("button_PlayerMenu");
    game.wait(0.1);
    EXPECT_EQ(game.find("panel_Minimap"), nullptr);
    game.tap("button_closePlayer");
    game.wait(0.1);
    EXPECT_NE(game.find("panel_Minimap"), nullptr);

    // Reaching the door ends the tracking, and the target, the arrow and the panel all go. The
    // arrow reference taken above is not to be used from here on.
    game.walk(kCinema);
    game.wait(0.1);
    EXPECT_FALSE(avatar().tracking_buildObject);
    EXPECT_FALSE(sceneData().effectArrowTrackingObj);
    EXPECT_EQ(game.find("panel_Minimap"), nullptr);
}

} // namespace
} // namespace game
