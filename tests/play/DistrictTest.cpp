/*
 * Checks the town as a place to walk in: its doors and zones, the crowd, the walls, the lamps, and
 * the signs on the buildings. The tests run in the real district after beginFreePlay and reach the
 * buildings through sceneData().dict_builds or placeNamed. Some walk the avatar with game.walk,
 * which takes game time, while others push its CharacterController directly in a tight loop. Tests
 * of building settings raise lots of their own, away from the streets, and step the game once
 * before they call fill_data.
 */
#include "core/LocationManager.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/Records.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Time.h"
#include "platform/system/Random.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "scenes/district/StreetPlan.h"
#include "scenes/effects/Effects.h"
#include "scenes/kit/Widget.h"
#include "support/PlayTest.h"
#include "world/BuildObject.h"

namespace game {
namespace {

class DistrictTest : public PlayTest {
protected:
    DistrictTest() { beginFreePlay(); }

    // Takes the id without its district prefix, so "bar_2" finds "id_d1_bar_2".
    static BuildObject& placeNamed(const std::string& id) { return building("id_d1_" + id); }

    // A building far from the streets, with a plate and an indicator as every lot has.
    static BuildObject& raise(BuildSettings settings) {
        // The indicator and the text are attached before BuildObject is added, so the component
        // finds a complete lot. The nested names must stay TextBuild, Canvas, TextBuild, since
        // plate() looks the text up by that path. The lot is not removed afterwards, which is why
        // a test may hold on to the returned reference.
        GameObject& lot = GameObject::create("Lot");
        lot.setPosition({-500, 0, -500});
        Effects::addOpenIndicator(lot);
        Widget::createWorldCanvas("TextBuild", lot).addColumn("Canvas").addText("TextBuild");
        return lot.add<BuildObject>(std::move(settings));
    }

    static std::string plate(const BuildObject& place) {
        return place.object().findChild("TextBuild/Canvas/TextBuild")->get<Text>()->shownText();
    }
};

TEST_F(DistrictTest, EveryDoorCanBeWalkedToAndHasAZoneOfItsOwn) {
    // Each new zone is compared with all earlier ones, which covers every pair once: four
    // buildings make six comparisons.
    std::vector<Bounds> zones;
    for (const auto& [id, place] : sceneData().dict_builds) {
        SCOPED_TRACE(id);
        const Bounds zone = place->object().get<BoxCollider>()->bounds();
        EXPECT_TRUE(zone.contains(place->effect_open_pos + kUp));
        for (const Bounds& other : zones)
            EXPECT_FALSE(zone.overlaps(other));
        zones.push_back(zone);
        EXPECT_FALSE(GameObject::find(id));

        // Refilled before each walk, because the tour is long and a neglected hero would end up in
        // hospital instead of at the next door.
        playerData().energy = playerData().food = 50;
        game.walk(id);
        EXPECT_EQ(avatar().current_buildObject.get(), place.get());
    }
}

// What stands on a lot is cut away where it comes between the camera and the avatar; only the ground does not.
TEST_F(DistrictTest, NoBuildingCanHideTheAvatar) {
    // Counts the renderers that fade. Without the lower limit at the end the test would also pass
    // on empty folders. A renderer that does not fade is accepted only if it casts no shadow,
    // which is how the ground is told apart.
    int standing = 0;
    for (const char* folder : {"LocationBuildings", "SceneryLots"})
        for (const GameObject* lot : GameObject::find(folder)->children())
            for (const MeshRenderer* renderer : lot->getAllInChildren<MeshRenderer>()) {
                EXPECT_TRUE(renderer->fadesWhenInTheWay || !renderer->castShadows) << renderer->object().path();
                standing += renderer->fadesWhenInTheWay;
            }
    EXPECT_GT(standing, 60);
}

// The fitting room, the salon, the dealership's display, the conversation and the rides are drawn on stages of their
// own, which nobody walking the town comes near.
TEST_F(DistrictTest, TheStagesLieFarFromTheStreetsAndEveryDoor) {
    constexpr float kClearance = 300;
    std::vector<const GameObject*> stages;
    for (const GameObject* stage : hub().object().findChild("Stages")->children())
        stages.push_back(stage);
    for (const GameObject* child : hub().object().children())
        if (child->name() == "RideStage")
            stages.push_back(child);
    // A stage that was renamed or moved elsewhere would otherwise drop out of the list and go
    // unchecked.
    ASSERT_EQ(stages.size(), 6u);

    // An Area is flat: its x is the world's x, and its y is the world's z, which is why at.z is
    // compared with min.y and max.y below.
    const Area town{StreetPlan::kTown.min, StreetPlan::kBackOfTown};
    for (const GameObject* stage : stages) {
        SCOPED_TRACE(stage->name());
        const Vec3 at = stage->position();
        // Being beyond the clearance on one axis is enough: if the town ended at x = 100, a stage
        // at x = 401 would pass whatever its z.
        EXPECT_TRUE(at.x < town.min.x - kClearance || at.x > town.max.x + kClearance ||
                    at.z < town.min.y - kClearance || at.z > town.max.y + kClearance);
        for (const auto& [id, place] : sceneData().dict_builds)
            EXPECT_GT(glm::distance(at, place->object().get<BoxCollider>()->bounds().center()), kClearance) << id;
    }
}

// Counts the people on the screen in every frame, and those who came from nowhere.
struct PeopleCounter final : Component {
    void onLateUpdate() override {
        ++frames;
        for (const GameObject* person : sceneData().humans_folder->childView()) {
            const Vec3 position = person->position();
            // Stores the new position and takes the previous one in a single step. On first sight
            // try_emplace puts in the current position, so the distance is 0 and no leap is
            // counted. This runs for people out of view too, so someone moved while unseen has an
            // up-to-date position before walking into the picture. Going from x = 3 to x = 3.1 in
            // a frame is a step; going from 3 to 20 is a leap.
            const Vec3 before = std::exchange(positions.try_emplace(person, position).first->second, position);
            const auto point = Camera::onScreen()->worldToScreen(position + kUp);
            // People more than a lot's depth beyond the avatar in z belong to the next street and
            // are not counted, even when the camera shows them.
            const bool onThisStreet = position.z < avatar().object().position().z + StreetPlan::kLotDepth;
            if (person->activeSelf() && onThisStreet && point && screenArea().contains(*point)) {
                ++sightings;
                leaps += glm::distance(before, position) > 1;
            }
        }
    }

    std::map<const GameObject*, Vec3> positions;
    // Kept as double so that the average is not cut to a whole number: 7 sightings in 2 frames
    // give 3.5.
    double frames = 0;
    double sightings = 0;
    int leaps = 0;
};

TEST_F(DistrictTest, TheAvatarsStreetIsBusyAndNobodyAppearsInSight) {
    const auto& counter = GameObject::create("Counter").add<PeopleCounter>();
    for (const char* id : {"apartment_r_1", "supermarket_6", "university_1", "bar_2", "fastfood_1", "bowling_1",
                           "boutique_1", "hospital_1", "house_2"}) {
        playerData().energy = playerData().food = 50;
        game.walk(placeNamed(id).idBuild);
        game.wait(10);
    }
    // An average over all frames, including those spent walking: 1000 frames need at least 3000
    // sightings.
    EXPECT_GE(counter.sightings / counter.frames, 3);
    EXPECT_EQ(counter.leaps, 0);
}

TEST_F(DistrictTest, EachPlaceOfTheTutorialIsAShortWalkFromTheOneBefore) {
    // Where a stage offers two places, the player may have used either, so every door of a stage
    // is tried from every door of the stage before. From two bars or gyms to two eating places,
    // for example, that makes four walks.
    const std::vector<std::vector<std::string>> stages = {
        {"apartment_r_1"},
        {"supermarket_6"},
        {"university_1"},
        {"bar_2", "fitness_2"},
        {"fastfood_1", "restaurant_1"},
        {"apartment_r_1"},
        {"bowling_1", "gameClub_1"},
        {"boutique_1", "beautySalon_1"},
    };
    playerData().energy = 80;
    std::vector<Vec3> starts{avatar().object().position()};
    for (const auto& stage : stages) {
        std::vector<Vec3> doors;
        for (const std::string& id : stage) {
            for (const Vec3 start : starts) {
                // Puts the avatar back, since the walk before has left it at a door of the current
                // stage.
                avatar().setPosition(start);
                const double setOut = Time::now();
                game.walk(placeNamed(id).idBuild);
                EXPECT_LE(Time::now() - setOut, 20) << id;
            }
            doors.push_back(placeNamed(id).effect_open_pos);
        }
        // Replaced only once the whole stage is done; sooner, its second door would be tried from
        // its first one.
        starts = doors;
    }
}

TEST_F(DistrictTest, TheAvatarCannotLeaveTownAndTheCrowdKeepsToThePavements) {
    const Area town{StreetPlan::kTown.min, StreetPlan::kBackOfTown};
    for (int degrees = 0; degrees < 360; degrees += 15) {
        avatar().setPosition({StreetPlan::avenueX(1), 0, StreetPlan::streetZ(2)});
        // 1500 strides of 0.2 make up to 300 units in each of 24 directions. The avatar keeps
        // pushing after it meets an obstacle, so a gap it could slide into would be found as well.
        for (int stride = 0; stride < 1500; ++stride)
            avatar().object().get<CharacterController>()->move(fromEuler({0, degrees, 0}) * kForward * 0.2f);
        const Vec3 end = avatar().object().position();
        EXPECT_TRUE(end.x > town.min.x && end.x < town.max.x && end.z > town.min.y && end.z < town.max.y) << degrees;
    }

    avatar().setPosition(placeNamed("gameClub_1").effect_open_pos);
    game.wait(60);
    // The minute of waiting lets the crowd walk about first, so this tests where people go and not
    // just where they were placed.
    for (const GameObject* person : sceneData().humans_folder->children())
        EXPECT_TRUE(NavMesh::current()->nearestWalkway(person->position(), 0.3f));
}

TEST_F(DistrictTest, ARandomWalkNeverEndsInAWallOrOutOfTown) {
    constexpr int kStridesFromEachDoor = 2000;
    constexpr float kStride = 0.15f;
    GameObject& body = avatar().object();
    CharacterController& controller = *body.get<CharacterController>();
    // Describes what is wrong with the avatar's present position, or returns an empty string. It
    // looks for a solid collider around the body, then for a position outside town, and last for a
    // spot with no way out. Triggers are skipped because standing in a door's zone is allowed.
    const auto fault = [&]() -> std::string {
        const Vec3 at = body.position();
        const Bounds town{{StreetPlan::kTown.min.x, -1, StreetPlan::kTown.min.y},
                          {StreetPlan::kBackOfTown.x, 1, StreetPlan::kBackOfTown.y}};
        for (const BoxCollider* wall : BoxCollider::all())
            if (!wall->isTrigger && wall->bounds().contains(at + kUp))
                return format("in {} at {}, {}", wall->object().path(), at.x, at.z);
        if (!town.contains(at))
            return format("out of town at {}, {}", at.x, at.z);
        // A body counts as free if one of eight directions lets it cover more than 0.4 of a 0.5
        // step, so leaning against a single wall is no fault.
        for (int degrees = 0; degrees < 360; degrees += 45) {
            controller.move(fromEuler({0, degrees, 0}) * kForward * 0.5f);
            const bool free = glm::distance(body.position(), at) > 0.4f;
            // Undone before the result is used, so that probing never shifts the random walk.
            body.setPosition(at);
            if (free)
                return {};
        }
        return format("wedged at {}, {}", at.x, at.z);
    };
    for (const auto& [id, place] : sceneData().dict_builds) {
        avatar().setPosition(place->effect_open_pos);
        // The inner loop does the counting and finishes its leg, so the total may go past the
        // limit: a leg of 100 begun at 1990 ends at 2090. The direction holds for a whole leg,
        // which presses the body into corners, and the position is checked once after each leg.
        for (int strides = 0; strides < kStridesFromEachDoor;) {
            const Vec3 step = fromEuler({0, Random::range(0, 360), 0}) * kForward * kStride;
            for (int left = Random::range(5, 150); left > 0; --left, ++strides)
                controller.move(step);
            ASSERT_EQ(fault(), "") << id;
        }
    }
}

TEST_F(DistrictTest, TheIndicatorAndThePlateFollowTheOpeningHours) {
    const BuildObject& club = placeNamed("nightClub_1");
    const Text& plate = *club.object().findChild("TextBuild/Canvas/TextBuild")->get<Text>();
    // Minutes since midnight: 10:00, 20:10, 02:00 and 06:05. Opening hours of 20 to 6 run over
    // midnight, so both 20:10 and 02:00 must count as open. The plate adds the hours only while
    // the club is shut.
    for (const auto& [minute, open] : {std::pair{600.0f, false}, {1210.0f, true}, {120.0f, true}, {365.0f, false}}) {
        SCOPED_TRACE(minute);
        playerData().timeValue = minute;
        game.wait(1.1);
        EXPECT_EQ(club.checkOpened(), open);
        EXPECT_EQ(club.effect_open->activeSelf(), open);
        EXPECT_EQ(plate.shownText(), std::string("Night club\nClub Noctavia") + (open ? "" : "\n20-06:00"));
        EXPECT_TRUE(placeNamed("bar_2").effect_open->activeSelf());
    }
}

TEST_F(DistrictTest, ABuildingMakesItsCompanyOnceAndShowsHoursOnlyWhenBothAreSet) {
    // The company is worked out from the building's settings: a price of 1500 gives a profit of 2,
    // and 2100 gives 4. Charm is asked for twice, with 10 and then 20; the first amount stands,
    // which leaves two requirements. Both rounds use the same id, yet each building gets a company
    // of its own.
    for (const auto& [price, profit] : {std::pair{1500.0, 2.0}, {2100.0, 4.0}}) {
        BuildObject& bakery = raise({.idBuild = "id_d1_testBakery",
                                     .nameOfPlace = "Bakery",
                                     .workHours_1 = 0,
                                     .workHours_2 = 6,
                                     .id_company = "company_test",
                                     .name_company = "Crumb",
                                     .price_company = price,
                                     .type_req_1 = TypePoints::points_charm,
                                     .type_req_2 = TypePoints::points_IT,
                                     .type_req_3 = TypePoints::points_charm,
                                     .count_req_1 = 10,
                                     .count_req_2 = 5,
                                     .count_req_3 = 20});
        game.step();
        bakery.fill_data();
        const Company& company = *bakery.build_data->company;
        EXPECT_EQ(company.profit, profit);
        EXPECT_EQ(company.requirements.size(), 2u);
        EXPECT_EQ(company.requirements.at("points_charm"), 10);
        EXPECT_EQ(company.requirements.at("points_IT"), 5);
        // A second fill_data must keep the existing company, so this new price has no effect on
        // it.
        bakery.price_company = 1;
        bakery.fill_data();
        EXPECT_EQ(bakery.build_data->company->price, price);
    }

    // This bakery sets only its closing hour. It is open at 03:00 and shut at 10:00, but its plate
    // shows no hours even when shut.
    BuildObject& bakery =
        raise({.idBuild = "id_d1_earlyBakery", .nameOfPlace = "Bakery", .workHours_2 = 6, .name_company = "Crumb"});
    BuildObject& kiosk = raise({.idBuild = "id_d1_kiosk", .nameOfPlace = "Kiosk"});
    game.step();
    bakery.fill_data();
    kiosk.fill_data();
    // The last row repeats 03:00 with the avatar indoors: both indicators go dark although the
    // bakery still counts as open. The kiosk has no hours at all, so checkOpened is false for it,
    // yet its indicator is lit whenever the avatar is outside.
    for (const auto& [minute, inside, bakeryOpen, kioskShown] :
         {std::tuple{180.0f, false, true, true}, {600.0f, false, false, true}, {180.0f, true, true, false}}) {
        SCOPED_TRACE(minute);
        SCOPED_TRACE(inside);
        playerData().timeValue = minute;
        avatar().mode_visible = inside ? modeVisiblePlayer::insideInABuilding : modeVisiblePlayer::none;
        game.wait(1.1);
        EXPECT_EQ(bakery.checkOpened(), bakeryOpen);
        EXPECT_EQ(bakery.effect_open->activeSelf(), bakeryOpen && !inside);
        EXPECT_EQ(plate(bakery), "Bakery\nCrumb");
        EXPECT_FALSE(kiosk.checkOpened());
        EXPECT_EQ(kiosk.effect_open->activeSelf(), kioskShown);
    }
    avatar().mode_visible = modeVisiblePlayer::none;
}

TEST_F(DistrictTest, FarPeopleAndAtNightFarLampsAreSwitchedOff) {
    // This is 18:58, and the wait carries the clock past 19:00, into the hours when lamps burn.
    playerData().timeValue = 1138;
    game.wait(4);
    const auto distance = [](const GameObject& object) {
        return glm::distance(object.position(), hub().camera_main->position());
    };
    int lampsOn = 0;
    for (const Ref<Light>& lamp : hub().locationManager->list_lights) {
        EXPECT_EQ(lamp->running(), distance(lamp->object()) <= 25);
        lampsOn += lamp->running();
    }
    // With every lamp off and far away the loop above would pass too, so at least one has to be
    // lit.
    EXPECT_GT(lampsOn, 0);
    // People have walked on since the last pass.
    for (const GameObject* person : sceneData().humans_folder->children())
        EXPECT_TRUE(person->activeSelf() ? distance(*person) < 53 : distance(*person) > 50);
}

} // namespace
} // namespace game
