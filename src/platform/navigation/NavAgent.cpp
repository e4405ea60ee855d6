/*
 * Steers an object through the crowd of the current navigation mesh. Each fixed update first makes
 * sure that the agent has a place in the crowd, then refreshes its parameters, ends a finished or
 * stuck path, and moves the object after the crowd's position. The last known position ties this
 * together: it is how the agent tells its own moves from those made by others.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/NavMeshData.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

constexpr float kJoinReach = 2.5f;
constexpr float kDestinationReach = 6;
constexpr float kArrivalDistance = 0.25f;
constexpr float kAcceleration = 8;
constexpr float kMovedByOthers = 0.01f;
constexpr float kMinTurningSpeed = 0.2f;
// An agent that gets no farther than this in so many frames, someone standing in its way, gives up its path.
constexpr float kProgress = 0.5f;
constexpr int kPatienceFrames = 4 * 60;

Vec3 toVec3(const float* values) {
    return {values[0], values[1], values[2]};
}

// Built anew each fixed update, so changes to the public fields take effect at once. Stopping only
// sets the top speed to 0, which leaves the target in place.
dtCrowdAgentParams steering(const NavAgent& agent) {
    dtCrowdAgentParams params{};
    params.radius = agent.radius;
    params.height = 2;
    params.maxAcceleration = kAcceleration;
    params.maxSpeed = agent.stopped ? 0 : agent.speed;
    params.collisionQueryRange = agent.radius * 5;
    params.pathOptimizationRange = agent.radius * 30;
    params.separationWeight = 0.8f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
    return params;
}

// The crowd never ends a path by itself. One that cannot reach its target ends as near as it gets.
bool pathIsOver(const dtCrowdAgent& agent) {
    if (agent.targetState == DT_CROWDAGENT_TARGET_FAILED || agent.targetState == DT_CROWDAGENT_TARGET_NONE)
        return true;
    // Arrival is measured only once the target is valid; a request still being planned does not
    // count as over.
    return agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
           glm::distance(toVec3(agent.npos), toVec3(agent.corridor.getTarget())) < kArrivalDistance;
}

// A quaternion and its negative are the same rotation, hence the abs; the min keeps rounding from
// handing acos more than 1. With 90 degrees to go and 6 allowed, it goes 6/90 of the way. Equal
// rotations return early, before the division.
Quat turnTowards(Quat from, Quat to, float degrees) {
    const float apart = glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(from, to)))));
    return apart <= degrees ? to : glm::slerp(from, to, degrees / apart);
}

} // namespace

bool NavAgent::onNavMesh() {
    NavMesh* mesh = running() ? NavMesh::current() : nullptr;
    const Vec3 position = object().position();
    if (!mesh)
        return false;
    // A failed attempt to join is remembered too, so the search is not repeated until the object
    // moves or the mesh changes.
    if (mesh == mesh_.get() && glm::distance(position, knownPosition_) < kMovedByOthers)
        return index_ >= 0;

    leaveMesh();
    mesh_ = mesh;
    knownPosition_ = position;
    NavMesh::Data& data = *mesh->data_;
    if (const auto spot = data.nearest(position, kJoinReach, data.walkways)) {
        const dtCrowdAgentParams params = steering(*this);
        index_ = data.crowd->addAgent(&spot->point.x, &params);
        // Storing the snapped position keeps the next call from taking this move for somebody
        // else's.
        knownPosition_ = data.onGround(spot->point);
        object().setPosition(knownPosition_);
    }
    return index_ >= 0;
}

bool NavAgent::setDestination(Vec3 destination) {
    if (!onNavMesh())
        return false;
    progressMark_ = knownPosition_;
    framesWithoutProgress_ = 0;
    NavMesh::Data& data = *mesh_->data_;
    // With no walkway in reach the old path is dropped, yet the result is still true: it only
    // tells that the agent is on the mesh.
    const auto spot = data.nearest(destination, kDestinationReach, data.walkways);
    if (spot)
        hasPath_ = data.crowd->requestMoveTarget(index_, spot->polygon, &spot->point.x);
    else
        resetPath();
    return true;
}

void NavAgent::resetPath() {
    hasPath_ = false;
    if (mesh_ && index_ >= 0)
        mesh_->data_->crowd->resetMoveTarget(index_);
}

void NavAgent::onFixedUpdate() {
    if (!onNavMesh())
        return;
    const NavMesh::Data& data = *mesh_->data_;
    dtCrowdAgent& agent = *data.crowd->getEditableAgent(index_);
    agent.params = steering(*this);
    if (hasPath_ && (pathIsOver(agent) || lostPatience()))
        resetPath();

    // The object trails the steered position, covering a share of the gap each frame.
    Vec3 step = (toVec3(agent.npos) - knownPosition_) / float{NavMesh::Data::kFramesPerSteer};
    // The crowd works on the flat mesh, so its height means nothing here; onGround supplies the
    // real one.
    step.y = 0;
    velocity_ = step / Time::kFrameSeconds;
    knownPosition_ = data.onGround(knownPosition_ + step);
    object().setPosition(knownPosition_);
    // A step this small gives no dependable direction, so the object keeps facing as it did.
    if (glm::length(velocity_) > kMinTurningSpeed)
        object().setRotation(turnTowards(object().rotation(), lookRotation(step), turnSpeed * Time::kFrameSeconds));
}

bool NavAgent::lostPatience() {
    // Progress is the straight distance from the mark, so shuffling about on one spot does not
    // reset the count. Standing still on request does.
    if (stopped || glm::distance(knownPosition_, progressMark_) > kProgress) {
        progressMark_ = knownPosition_;
        framesWithoutProgress_ = 0;
    }
    return ++framesWithoutProgress_ > kPatienceFrames;
}

void NavAgent::onDisable() {
    leaveMesh();
}

void NavAgent::leaveMesh() {
    if (mesh_ && index_ >= 0)
        mesh_->data_->crowd->removeAgent(index_);
    mesh_ = nullptr;
    index_ = -1;
    hasPath_ = false;
    velocity_ = kZero;
}

void NavAgent::onCreate() {
    // A copy must not take its original's place in the crowd.
    mesh_ = nullptr;
    // With no mesh set, this removes nobody from the crowd and just clears the copied index, path
    // and velocity.
    leaveMesh();
}

} // namespace platform
