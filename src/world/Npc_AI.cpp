/*
 * Lets the people of the crowd wander between walk points. onUpdate runs the agent just for humans
 * in the crowd, halts them while a menu is open, and otherwise sets the animation and calls decide
 * at most every 0.1 seconds. decide picks the goals and sets the human's mode, which the next
 * update turns into walking or standing.
 */
#include "world/Npc_AI.h"

#include "core/LocationManager.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/Time.h"
#include "platform/system/Random.h"
#include "world/AnimationController.h"
#include "world/Human.h"

namespace game {
namespace {

constexpr double kDecisionSeconds = 0.1;
constexpr float kArrivalDistance = 1;
// How far a walkway is looked for.
constexpr float kWalkwayReach = 10;

// Gives 0.1 to 1.4, so that people sent to the same point spread out a little.
float scatter() {
    return float(Random::range(1, 15)) / 10;
}

// Without a mesh, or a walkway within reach, the place stays as it is.
Vec3 ontoWalkway(Vec3 place) {
    const NavMesh* mesh = NavMesh::current();
    return mesh ? mesh->nearestWalkway(place, kWalkwayReach).value_or(place) : place;
}

} // namespace

Vec3 Npc_AI::pickPlace(const GameObject& walkPoints) {
    Vec3 place = Random::pick(walkPoints.childView())->position();
    place.x += scatter();
    place.z += scatter();
    return ontoWalkway(place);
}

void Npc_AI::onCreate() {
    human = object().get<Human>();
    animationController = object().get<AnimationController>();
    agent = object().get<NavAgent>();
    agent->setEnabled(inTheCrowd());
    animationController->setAnimHuman(ModeUnit::idle);
}

// The human chosen in the hub does not count, so its agent is switched off and onUpdate leaves it
// alone.
bool Npc_AI::inTheCrowd() const {
    const GameObject* crowd = sceneData().humans_folder;
    return crowd && object().parent() == crowd && hub().choosedHuman != human;
}

void Npc_AI::onUpdate() {
    agent->setEnabled(inTheCrowd());
    if (!agent->enabled())
        return;
    agent->stopped = hub().menuOpen();
    if (agent->stopped)
        return animationController->setAnimation("Idle");

    animationController->setAnimHuman(human->mode == modeHuman::walk ? ModeUnit::walk : ModeUnit::idle);
    if (Time::now() >= nextTime) {
        nextTime = Time::now() + kDecisionSeconds;
        decide();
    }
}

void Npc_AI::decide() {
    // A lost path calls for a new goal just as an arrival does.
    if (!walkPoint || !agent->hasPath()) {
        const GameObject& walkPoints = *hub().locationManager->object_roadForHumans;
        // Somebody off the mesh is first put down at a walk point, and only then given a goal to
        // walk to.
        if (!agent->onNavMesh())
            object().setPosition(pickPlace(walkPoints));
        walkPoint = pickPlace(walkPoints);
        agent->setDestination(*walkPoint);
    }
    // On arrival the human stands idle until the next decision picks another goal.
    if (glm::distance(object().position(), *walkPoint) <= kArrivalDistance)
        walkPoint.reset();
    human->mode = walkPoint ? modeHuman::walk : modeHuman::idle;
}

} // namespace game
