/*
 * Moves characters and agents through small worlds of boxes and walkways and checks where they end
 * up and which triggers they set off. Controllers are moved directly, and the engine is stepped
 * for trigger events to arrive. Agents get one destination and are then stepped frame by frame
 * until they no longer have a path, with their position checked on the way.
 */
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "support/EngineTest.h"

namespace platform {
namespace {

// Writes entries and exits into one string, so that a test can check their order as well as their
// number.
struct Zone : Component {
    void onTriggerEnter(GameObject&) override { events += "+"; }
    void onTriggerExit(GameObject&) override { events += "-"; }

    std::string events;
};

class MovementTest : public EngineTest {
protected:
    static BoxCollider& box(Vec3 center, Vec3 size) {
        GameObject& object = GameObject::create("Box");
        object.setLocalPosition(center);
        BoxCollider& collider = object.add<BoxCollider>();
        collider.size = size;
        return collider;
    }

    static Zone& zone(Vec3 center) {
        BoxCollider& collider = box(center, Vec3(2));
        collider.isTrigger = true;
        return collider.object().add<Zone>();
    }

    GameObject& walker = GameObject::create("Walker");
};

TEST_F(MovementTest, TheCapsuleSlidesAlongAThinWallAndStopsInACorner) {
    // The near face of this wall is at 1.95 and that of the kerb below at 9.75. The walker stops
    // 0.4 short of each, at 1.55 and 9.35.
    box({0, 1, 2}, {40, 2, 0.1f});
    box({10, 0.25f, 0}, {0.5f, 0.5f, 40});
    CharacterController& controller = walker.add<CharacterController>();
    // One move goes far past a wall only 0.1 thick, so testing the end point alone would miss it.
    // The part along the wall is kept in full.
    controller.move({5, 0, 5});
    EXPECT_LT(glm::distance(walker.position(), Vec3(5, 0, 1.55f)), 0.02f);
    controller.move({10, 0, 10});
    EXPECT_LT(glm::distance(walker.position(), Vec3(9.35f, 0, 1.55f)), 0.03f);
}

TEST_F(MovementTest, PlacingReportsNoExitAndAnEntryOnlyOnceReportsResume) {
    const Zone& home = zone({5, 1, 0});
    const Zone& shop = zone({50, 1, 0});
    CharacterController& controller = walker.add<CharacterController>();
    // The zone reaches from 4 to 6, so stops at 5, 10 and 5 again give an entry, an exit and an
    // entry.
    for (const float step : {5.0f, 5.0f, -5.0f}) {
        controller.move({step, 0, 0});
        engine.step();
    }
    controller.reportsTriggers = false;
    controller.setEnabled(false);
    // The walker leaves home and lands in the shop while reports are off. Home must not hear of it
    // even later, so its events still end with an entry.
    walker.setPosition({50, 0, 0});
    controller.setEnabled(true);
    engine.step();
    EXPECT_EQ(shop.events, "");
    controller.reportsTriggers = true;
    // Sixty frames pass inside the shop, yet the entry is reported once.
    engine.run(1);
    EXPECT_EQ(home.events, "+-+");
    EXPECT_EQ(shop.events, "+");
}

// Two pavements with a road between them, one crossing at the far end, and a kiosk on the way there.
TEST_F(MovementTest, AgentsKeepToWalkwaysWhilePathsMayCrossTheRoad) {
    NavMesh& mesh = GameObject::create("Mesh").add<NavMesh>();
    const Bounds kiosk{{9, 0, 2}, {11, 2, 4}};
    mesh.build({{{0, 0}, {24, 16}, 0, NavMesh::Ground::other},
                {{0, 0}, {24, 4}, 0.15f},
                {{0, 12}, {24, 16}, 0.15f},
                {{20, 4}, {24, 12}, 0}},
               {kiosk}, 0.4f);
    const Vec3 start{2, 0.15f, 2}, goal{2, 0.15f, 14};
    // Two points mean a straight line across the road: a path may use ground of the kind 'other',
    // though the agent below has to go round by the crossing.
    EXPECT_EQ(mesh.findPath(start, goal).size(), 2u);

    // The agent starts a metre above the pavement and must still find the mesh.
    walker.setPosition(start + kUp);
    NavAgent& agent = walker.add<NavAgent>();
    ASSERT_TRUE(agent.setDestination(goal));
    for (int frame = 0; frame < 3000 && agent.hasPath(); ++frame) {
        engine.step();
        const Vec3 at = walker.position();
        // Pavements end at 4 and 12 and the crossing begins at 20, each with 0.3 of leeway.
        ASSERT_TRUE(at.z < 4.3f || at.z > 11.7f || at.x > 19.7f) << at.x << " " << at.z;
        ASSERT_FALSE(kiosk.contains(at));
    }
    EXPECT_LT(glm::distance(walker.position(), goal), 0.5f);

    // So far from the mesh the agent must leave its object exactly where it is, not pull it back.
    walker.setPosition({3000, 0, 0});
    engine.step();
    EXPECT_FALSE(agent.onNavMesh());
    EXPECT_EQ(walker.position(), Vec3(3000, 0, 0));
}

// Somebody stands in the middle of a pavement, of a crossing, and of a path too narrow to pass them on.
TEST_F(MovementTest, AgentsStepAroundSomebodyStandingInTheirWayOrGiveUpWhereTheyCannotPass) {
    struct Case {
        const char* place;
        float width;
        bool passes;
    };
    for (const auto& [place, width, passes] :
         {Case{"pavement", 10, true}, Case{"crossing", 3, true}, Case{"alley", 2, false}}) {
        SCOPED_TRACE(place);
        GameObject& ground = GameObject::create("Mesh");
        // The strip is 30 long and centred on 5, where the bystander stands: a width of 2 covers 4
        // to 6.
        ground.add<NavMesh>().build({{{0, 5 - width / 2}, {30, 5 + width / 2}}}, {}, 0.5f);
        GameObject& bystander = GameObject::create("Bystander");
        bystander.setPosition({15, 0, 5});
        const NavObstacle& obstacle = bystander.add<NavObstacle>();
        GameObject& person = GameObject::create("Person");
        person.setPosition({3, 0, 5});
        NavAgent& agent = person.add<NavAgent>();
        const Vec3 goal{27, 0, 5};
        ASSERT_TRUE(agent.setDestination(goal));

        float nearest = 1e9f;
        int frames = 0;
        for (; frames < 60 * 60 && agent.hasPath(); ++frames) {
            engine.step();
            nearest = std::min(nearest, glm::distance(person.position(), bystander.position()));
        }
        // The two circles may overlap by 0.05 at most, whether or not the person gets past.
        EXPECT_GT(nearest, agent.radius + obstacle.radius - 0.05f);
        EXPECT_EQ(glm::distance(person.position(), goal) < 0.5f, passes) << person.position().x;
        // Passing may take 20 seconds and giving up 14. An agent that kept its path for ever would
        // reach the cap of 3600 frames and fail here.
        EXPECT_LT(frames, passes ? 20 * 60 : 14 * 60);

        for (GameObject* object : {&ground, &bystander, &person})
            object->destroy();
        // A frame passes after the destruction, so that the next case does not start among the old
        // mesh and bystander.
        engine.step();
    }
}

} // namespace
} // namespace platform
