#include "platform/navigation/NavObstacle.h"

#include "platform/navigation/NavMeshData.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace platform {
namespace {

// Faster than this, the object was put somewhere rather than moved there.
constexpr float kFastestMotion = 15;

Vec3 onMeshLevel(Vec3 position) {
    return {position.x, 0, position.z};
}

} // namespace

void NavObstacle::onFixedUpdate() {
    NavMesh* mesh = NavMesh::current();
    if (mesh != mesh_.get()) {
        leaveMesh();
        if (!mesh)
            return;
        mesh_ = mesh;
        dtCrowdAgentParams params{};
        params.radius = radius;
        params.height = 2;
        lastPosition_ = onMeshLevel(object().position());
        index_ = mesh->data_->crowd->addAgent(&lastPosition_.x, &params);
    }
    if (index_ < 0)
        return;

    // Only walking agents are steered, so one that never walks is a standing obstacle to the others.
    dtCrowdAgent& agent = *mesh_->data_->crowd->getEditableAgent(index_);
    agent.state = DT_CROWDAGENT_STATE_INVALID;
    agent.params.radius = radius;
    const Vec3 position = onMeshLevel(object().position());
    Vec3 velocity = (position - lastPosition_) / Time::kFrameSeconds;
    if (glm::length(velocity) > kFastestMotion)
        velocity = kZero;
    lastPosition_ = position;
    std::copy_n(&position.x, 3, agent.npos);
    std::copy_n(&velocity.x, 3, agent.vel);
    std::copy_n(&velocity.x, 3, agent.dvel);
}

void NavObstacle::onDisable() {
    leaveMesh();
}

void NavObstacle::leaveMesh() {
    if (mesh_ && index_ >= 0)
        mesh_->data_->crowd->removeAgent(index_);
    mesh_ = nullptr;
    index_ = -1;
}

void NavObstacle::onCreate() {
    // A copy must not take its original's place in the crowd.
    mesh_ = nullptr;
    index_ = -1;
}

} // namespace platform
