/*
 * Checks the open street: walking, passers-by, parked cars, door cards and the return from
 * buildings. Tests drive the avatar by walking, by keys, by the joystick or by placing it
 * directly, let the game run for some frames, then compare positions and visible objects. Visits
 * go through the hub's movePlayerInThePlace(), which also sets out the cars of the building
 * visited, so several tests go from one building to another just to have a place rebuilt. Checks
 * made in a loop mostly name the building, person or case, so a failure can be traced.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "data/DataGame.h"
#include "panels/Panel_BuildActions.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/system/Keyboard.h"
#include "support/ClockTest.h"
#include "world/CharacterControl.h"
#include "world/Human.h"
#include "world/ManagerJoystick.h"

#include <map>
#include <set>

namespace game {
namespace {

using StreetLifeTest = ClockTest;

TEST_F(StreetLifeTest, EveryDoorIsReachedOnFootAndTheGameContinuesAtTheLast) {
    for (const auto& [id, building] : sceneData().dict_builds) {
        // Refilled before each walk, so that hunger or tiredness does not cut the long round
        // short.
        playerData().energy = playerData().food = 100;
        game.walk(id);
        EXPECT_EQ(avatar().current_buildObject.get(), building.get()) << id;
        EXPECT_TRUE(gameUI().panel_BuildActions->activeInHierarchy()) << id;
    }
    const Vec3 position = avatar().object().position();
    // The id is kept as text, so the comparison after the restart does not lean on an object from
    // before it.
    const std::string door = avatar().current_buildObject->idBuild;

    game.restart();
    game.wait(0.5);
    EXPECT_LT(glm::distance(avatar().object().position(), position), 0.1f);
    EXPECT_EQ(avatar().current_buildObject->idBuild, door);
}

TEST_F(StreetLifeTest, OnADesktopTheKeysWalkUntilThePauseAndTheGameContinuesOnThatSpot) {
    // Chosen before the restart, so the game starts up as on a desktop.
    game.options.device = DeviceType::desktop;
    game.restart();
    game.wait(0.5);
    const Vec3 start = avatar().object().position();
    // The key is not released again. If the pause failed to stop the walk, the avatar would go on
    // during the next wait and miss `reached`.
    Keyboard::press("D");
    game.wait(0.5);
    const Vec3 reached = avatar().object().position();
    EXPECT_GT(reached.x, start.x + 2);

    gameUI().open_MenuPause();
    game.wait(0.5);
    game.restart();
    EXPECT_LT(glm::distance(avatar().object().position(), reached), 0.01f);
}

TEST_F(StreetLifeTest, PedestriansKeepMovingAndKeepToTheWalkways) {
    std::map<std::string, Vec3> lastSeen;
    for (int look = 0; look < 30; ++look) {
        game.wait(6);
        for (const auto& [id, person] : sceneData().dict_humans) {
            const Vec3 position = person->object().position();
            // Takes the old position out of the map, and only a visible person is put back.
            // Someone hidden for a look therefore starts afresh and is not compared with an
            // outdated place.
            const auto before = lastSeen.extract(id);
            if (!person->object().activeSelf())
                continue;
            EXPECT_TRUE(NavMesh::current()->nearestWalkway(position, 0.3f)) << id;
            // The first look at a person has nothing to compare with and passes.
            EXPECT_TRUE(!before || glm::distance(before.mapped(), position) > 0.1f) << id << " stalls";
            lastSeen[id] = position;
        }
    }
}

TEST_F(StreetLifeTest, PassersByStepAroundTheAvatarStandingInADoorRingAndNobodyLingersThere) {
    constexpr float kTouching = 0.8f;
    constexpr float kClose = 1.5f;
    const BuildObject& home = building("id_d1_apartment_r_1");
    avatar().setPosition(home.effect_open_pos);
    // One frame lets the game notice that the avatar now stands in the ring of this door.
    game.step();
    ASSERT_EQ(avatar().current_buildObject.get(), &home);

    float nearest = 1e9f;
    std::map<std::string, int> framesClose;
    std::set<std::string> cameClose;
    int longestStay = 0;
    // At 60 frames a second this is a minute and a half of street life.
    for (int frame = 0; frame < 90 * 60; ++frame) {
        game.step();
        const Vec3 standing = avatar().object().position();
        for (const auto& [id, person] : sceneData().dict_humans) {
            const GameObject& body = person->object();
            const Vec3 apart = body.position() - standing;
            // Measured on the ground plane only, so a difference in height cannot hide a
            // collision.
            const float distance = glm::length(Vec2(apart.x, apart.z));
            if (!body.activeInHierarchy() || distance > kClose) {
                // Counts unbroken stays: someone near for 100 frames, gone for one and near for 50
                // more scores 100, not 150.
                framesClose[id] = 0;
                continue;
            }
            nearest = std::min(nearest, distance);
            cameClose.insert(id);
            longestStay = std::max(longestStay, ++framesClose[id]);
        }
    }
    // Allows 0.05 of overlap, so the limit in force is 0.75.
    EXPECT_GT(nearest, kTouching - 0.05f);
    EXPECT_GE(cameClose.size(), 3u) << "too few came by to tell";
    // Eight seconds at 60 frames a second is the longest that one person may stay near without a
    // break.
    EXPECT_LT(longestStay, 8 * 60);
}

TEST_F(StreetLifeTest, APersonOnTheStageOrInAListStandsStillAndOneOfTheCrowdReturnsToTheStreet) {
    Human& person = *sceneData().dict_humans.begin()->second;
    const Vec3 inTheStreet = person.object().position();
    // The copy stands for a portrait in a list: it looks like the person but must not start
    // walking, although the clock runs for three seconds.
    GameObject& portrait = person.object().copyAt(inTheStreet, kNoRotation);
    portrait.setActive(true);
    hub().type_place = TypePlace::dialog;
    // With a dialog as the current place, this moves the person to the stage; the local position
    // of zero below means exactly on the point they were attached to.
    person.update_point_human();
    person.mode = modeHuman::talking;

    game.wait(3);
    EXPECT_EQ(portrait.position(), inTheStreet);
    EXPECT_EQ(person.object().localPosition(), kZero);
    EXPECT_EQ(person.mode, modeHuman::talking);

    // The place must change first, because the update puts the person wherever the current place
    // calls for.
    hub().type_place = TypePlace::main;
    person.update_point_human();
    EXPECT_LT(glm::distance(person.object().position(), inTheStreet), 0.01f);
}

TEST_F(StreetLifeTest, LeavingAnyBuildingRestoresTheMainCameraAndTheSun) {
    // Enough charm that no door turns the player away.
    playerData().points_charm = 1000;
    const auto expectTheStreetView = [] {
        EXPECT_TRUE(hub().camera_main->activeSelf() && hub().light_sun->activeSelf());
        for (const GameObject* stage : {hub().camera_boutique, hub().camera_beauty_salon, hub().pointCarDealership})
            EXPECT_FALSE(stage->activeSelf()) << stage->name();
    };
    for (const typeBuilds type : {typeBuilds::butik, typeBuilds::barbershop, typeBuilds::carDealirship}) {
        SCOPED_TRACE(enumName(type));
        hub().movePlayerInThePlace(firstBuilding(type), 0);
        // Only the car dealership keeps the sun; the two fitting rooms switch it off.
        EXPECT_EQ(hub().light_sun->activeSelf(), type == typeBuilds::carDealirship);
        gameUI().leaveBuilding();
        expectTheStreetView();

        // The second round goes from the stage straight into a cafe without leaving first, so the
        // cancel at the cafe must still undo what the stage changed.
        hub().movePlayerInThePlace(firstBuilding(type), 0);
        hub().movePlayerInThePlace(firstBuilding(typeBuilds::cafe), 0);
        gameUI().cancelAction(false);
        expectTheStreetView();
    }
}

TEST_F(StreetLifeTest, GroceriesAreUnpackedAtHomeOnlyWhenItHasARefrigerator) {
    BuildObject& home = firstBuilding(typeBuilds::apartment);
    // A piece of furniture with no food menu yet, so the home counts as having no refrigerator.
    const auto furniture = std::make_shared<HomeGoods>();
    playerData().realty[home.idBuild] = home.build_data;
    playerData().homeItems[home.idBuild] = {furniture};
    avatar().save_Product("product_chicken_5", 1.5);
    // The same product again, so the amounts must add up under one key: 1.5 + 2 = 3.5.
    avatar().save_Product("product_chicken_5", 2);

    hub().movePlayerInThePlace(home, 0);
    expectMessage("A refrigerator is required!");
    gameUI().cancelAction(false);
    EXPECT_TRUE(avatar().bag->activeSelf());

    // The home holds this same object, so changing it here turns its furniture into a refrigerator
    // without touching the list.
    furniture->typeAction = typeActions::food_menu;
    hub().movePlayerInThePlace(home, 0);
    // Read from the saved record, which proves that the bag was emptied and the home was stocked
    // in one save.
    EXPECT_TRUE(savedRecord()->inv_products.empty());
    EXPECT_EQ(savedRecord()->realty.at(home.idBuild)->inv_products.at("product_chicken_5")->count, 3.5);
}

TEST_F(StreetLifeTest, ACarShowsOnlyAtTheBuildingWhereItIsParked) {
    BuildObject& cafe = firstBuilding(typeBuilds::cafe);
    BuildObject& bar = firstBuilding(typeBuilds::bar);
    const Car& model = *DataGame::dict_Cars.begin()->second;
    const GameObject& spot = *hub().list_carPoints.front();
    // The bar fills every spot, and the cafe's car comes after them all.
    hub().movePlayerInThePlace(bar, 0);
    for (std::size_t each = 0; each < hub().list_carPoints.size(); ++each)
        avatar().saveNewCar(model);
    hub().movePlayerInThePlace(cafe, 0);
    avatar().saveNewCar(model);
    // The key of the car just saved is taken from the end of the map, so this relies on newer cars
    // sorting last.
    const std::string cafeCar = std::prev(playerData().cars.end())->first;

    hub().movePlayerInThePlace(bar, 0);
    // Every spot must hold exactly one car, none of them the cafe's, even though the player owns
    // one car more than there are spots.
    for (const GameObject* each : hub().list_carPoints) {
        ASSERT_EQ(each->childCount(), 1);
        EXPECT_NE(each->child(0)->name(), cafeCar);
    }
    hub().movePlayerInThePlace(cafe, 0);
    ASSERT_EQ(spot.childCount(), 1);
    EXPECT_EQ(spot.child(0)->name(), cafeCar);
    // The cafe has a single car, so the last spot must have been cleared of the one that stood
    // there for the bar.
    EXPECT_EQ(hub().list_carPoints.back()->childCount(), 0);
    EXPECT_LT(glm::distance(spot.child(0)->position(), cafe.effect_open_pos), 12);

    gameUI().cancelAction(false);
    const Vec3 car = spot.position();
    // Starts 2 short of the car and then moves 2 ahead. Unhindered, the avatar would end at the
    // car's middle; its body must stop it more than 1 before that.
    avatar().setPosition(car - kForward * 2.0f);
    game.step();
    avatar().object().get<CharacterController>()->move(kForward * 2.0f);
    EXPECT_LT(avatar().object().position().z, car.z - 1);
}

TEST_F(StreetLifeTest, NoParkedCarStandsOnACrossingOrAPavement) {
    for (const auto& [id, building] : sceneData().dict_builds) {
        // The spots belong to one shared parking point, so moving it to each building's place in
        // turn shows where cars would stand there.
        hub().pointParking->setPosition(building->object().findChild("Parking")->position());
        for (const GameObject* spot : hub().list_carPoints)
            for (const float along : {-2.3f, 0.0f, 2.3f})
                EXPECT_FALSE(NavMesh::current()->nearestWalkway(spot->position() + kRight * along, 0.3f)) << id;
    }
}

TEST_F(StreetLifeTest, TheDoorCardOffersWhatSuitsTheBuildingTheHourAndThePlayer) {
    BuildObject& cafe = firstBuilding(typeBuilds::cafe);
    BuildObject& flat = building("id_d1_apartment_r_1");
    BuildObject& forSale =
        firstBuilding([](const BuildObject& each) { return each.build_data->isHome() && each.priceRealty > 0; });
    BuildObject& office = firstBuilding(typeBuilds::office);
    // Replaces the job in either case, so a row without employment does not inherit the job of the
    // row before.
    const auto employ = [&office](bool employed) {
        Job& job = *(playerData().jobData = std::make_shared<Job>());
        if (!employed)
            return;
        job.id = "job";
        job.idCompany = office.id_company;
        job.workDays = {7, 1};
        job.workTimes = {9, 18};
        // Today becomes the first day of the rota, so the noon rows fall within the shift from 9
        // to 18.
        job.dayWork = job.dayGraph = 1;
    };
    struct Case {
        BuildObject* building;
        float minute;
        bool rented, employed;
        // An empty status is not compared.
        const char* status;
        std::vector<std::string> groups;
    };
    const Case cases[] = {
        {&cafe, at(4), false, false, "", {"panel_info_time", "panel_info_open_company"}},
        {&cafe, at(12), false, false, "", {"panel_info_visit", "panel_info_open_company"}},
        {&flat, at(12), false, false, "Realty for renting", {"panel_info_rent"}},
        {&flat, at(4), true, false, "My realty", {"panel_info_visit", "panel_info_cancel_rent", "panel_info_items"}},
        {&forSale, at(12), false, false, "Realty for purchase", {"panel_info_buy_realty"}},
        {&office, at(12), false, false, "", {"panel_info_open_company"}},
        {&office, at(12), false, true, "", {"panel_info_visit", "panel_info_work", "panel_info_open_company"}},
    };
    // Includes groups that no row expects, so the check also catches one that shows up where it
    // should not. A new group on the card has to be added here to be covered.
    const std::vector<std::string> everyGroup = {
        "panel_info_visit",      "panel_info_work",        "panel_info_rent",         "panel_info_cancel_rent",
        "panel_info_time",       "panel_info_items",       "panel_info_open_company", "panel_info_open_manage_company",
        "panel_info_buy_realty", "panel_info_exit",        "panel_info_company",      "panel_info_manage_company",
        "panel_info_boutique",   "panel_info_beauty_salon"};
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        playerData().timeValue = each.minute;
        // Ends the tenancy of an earlier row before the card is filled.
        playerData().realty.clear();
        if (each.rented)
            playerData().realty[flat.idBuild] = flat.build_data;
        employ(each.employed);
        gameUI().panel_BuildActions->setActive(true);
        // Filled directly, so neither a walk nor the door's own timing affects the result.
        gameUI().panel_BuildActions->get<Panel_BuildActions>()->fill(each.building);
        if (*each.status) {
            EXPECT_EQ(game.textOf("text_companyName"), each.status);
        }
        for (const std::string& group : everyGroup)
            EXPECT_EQ(game.find(group) != nullptr, std::ranges::count(each.groups, group) == 1) << group;
    }
}

// The joystick's push that walks the avatar along `way`, whatever the camera's turn.
Vec2 pushTowards(Vec3 way) {
    // The motions for a push straight up and a push to the right become the columns of a matrix,
    // and its inverse turns a wanted motion back into a push. If up moves the avatar along +x and
    // right along -z, the way +x gives the push (0, 1). `way` must not be zero.
    const Vec3 along = CharacterControl::motionFor({0, 1}), across = CharacterControl::motionFor({1, 0});
    const glm::mat2 motionOfPush({across.x, across.z}, {along.x, along.z});
    return glm::normalize(glm::inverse(motionOfPush) * Vec2(way.x, way.z));
}

TEST_F(StreetLifeTest, TheAvatarSteeredIntoAParkedCarFromAnySideStopsAtItAndWalksOff) {
    BuildObject& cafe = firstBuilding(typeBuilds::cafe);
    hub().movePlayerInThePlace(cafe, 0);
    avatar().saveNewCar(*DataGame::dict_Cars.begin()->second);
    // The car was saved while the avatar was already at the cafe. Going to the bar and back has
    // the parking set out again, this time with the car on it.
    hub().movePlayerInThePlace(firstBuilding(typeBuilds::bar), 0);
    hub().movePlayerInThePlace(cafe, 0);
    gameUI().cancelAction(false);
    game.step();
    // Climbs from the solid to its parents, since the collider may sit on a part of the car. It
    // accepts both the street's own parked cars and the spot that holds the player's car.
    const auto isParkedCar = [](const GameObject* part) {
        for (; part; part = part->parent())
            if (contains(part->name(), "parkedCar") || part == hub().list_carPoints.front().get())
                return true;
        return false;
    };
    std::vector<const BoxCollider*> cars;
    for (const BoxCollider* solid : BoxCollider::all())
        if (!solid->isTrigger && isParkedCar(&solid->object()))
            cars.push_back(solid);
    // Guards the search itself: if the names changed and few cars were found, the loops below
    // would pass without testing much.
    ASSERT_GT(cars.size(), 20u);
    ASSERT_TRUE(std::ranges::any_of(
        cars, [](const BoxCollider* car) { return &car->object() == hub().list_carPoints.front().get(); }));

    ManagerJoystick& joystick = *hub().managerJoystick;
    const auto walk = [&](Vec3 way, int frames) {
        joystick.posInput = pushTowards(way);
        for (int frame = 0; frame < frames; ++frame)
            game.step();
        // Letting go and running one more frame brings the avatar to rest before anything is
        // measured.
        joystick.posInput = Vec2(0);
        game.step();
    };
    std::size_t touches = 0;
    for (const BoxCollider* car : cars) {
        playerData().energy = playerData().food = 100;
        const Bounds box = car->bounds();
        for (int side = 0; side < 8; ++side) {
            const float turn = glm::radians(45.0f * float(side));
            // Side 0 walks along +z, side 2 along +x and the odd sides diagonally.
            const Vec3 way{std::sin(turn), 0, std::cos(turn)};
            const Vec3 reach = (box.max - box.min) / 2.0f + Vec3(1.2f);
            SCOPED_TRACE(car->object().parent()->path() + " from " + std::to_string(side * 45));
            // Starts beyond the car on the side opposite to the walk, about 1.2 clear of it. For
            // half a length of 2.3 along z, side 0 starts 3.5 before the centre. The last term
            // puts the avatar at height 0.
            avatar().setPosition(box.center() - way * glm::length(way * reach) + Vec3(0, -box.center().y, 0));
            game.step();
            walk(way, 60);
            const Vec3 stopped = avatar().object().position();
            // The box's own middle height is used, so only the position on the ground decides
            // whether the avatar got inside the car.
            EXPECT_FALSE(box.contains({stopped.x, box.center().y, stopped.z}));
            const Vec3 nearestPoint = glm::clamp(stopped, box.min, box.max);
            // Counts a stop within 0.45 of the box's edge, measured on the ground. Of the eight
            // approaches to a car, more than three on average must end like this.
            touches += glm::distance(Vec2(nearestPoint.x, nearestPoint.z), Vec2(stopped.x, stopped.z)) < 0.45f;

            bool walkedOff = false;
            // Tries straight back and then both sides. One free way is enough, as a neighbouring
            // car or a wall may block the others.
            for (const Vec3 off : {-way, Vec3(way.z, 0, -way.x), Vec3(-way.z, 0, way.x)}) {
                walk(off, 40);
                if ((walkedOff = glm::distance(avatar().object().position(), stopped) > 1.5f))
                    break;
            }
            EXPECT_TRUE(walkedOff) << stopped.x << ", " << stopped.z;
        }
    }
    // Most of those from the front, the back and the sides end against the car; the others slide along it.
    EXPECT_GT(touches, cars.size() * 3);
}

TEST_F(StreetLifeTest, AnArrivalRefusedByFaceControlStandsVisibleAtThatDoor) {
    BuildObject& club = firstBuilding([](const BuildObject& each) { return each.facecontrolNeedCharm > 0; });
    // Arrives from another building, so the refusal must also clear the place the player was in
    // before.
    hub().movePlayerInThePlace(firstBuilding(typeBuilds::cafe), 0);
    hub().movePlayerInThePlace(club, 10);
    game.wait(0.5);

    // Refused means not inside: no current building and no menu of actions, while the avatar is
    // visible and the club's door is the one it stands at.
    EXPECT_FALSE(playerData().currentBuild);
    EXPECT_EQ(avatar().mode_visible, modeVisiblePlayer::none);
    EXPECT_EQ(avatar().current_buildObject.get(), &club);
    EXPECT_FALSE(gameUI().panel_ItemActions->activeSelf());
}

} // namespace
} // namespace game
