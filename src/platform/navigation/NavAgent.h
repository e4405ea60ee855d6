#pragma once

#include "platform/scene/GameObject.h"

namespace platform {

class NavMesh;

// Walks its object along the walkways of the navigation mesh, turning it the way it goes and stepping around other
// agents. When something else moves the object, the agent drops its path and joins the mesh again where the object
// now stands, if a walkway is within a couple of metres; otherwise it leaves the object alone. One that makes no
// headway for a few seconds, because somebody stands in its way, gives up its path.
class NavAgent final : public Component {
public:
    float speed = 1.5f;
    float radius = 0.4f;
    // Degrees a second.
    float turnSpeed = 360;
    // While set, the agent stands still and keeps its path.
    bool stopped = false;

    bool onNavMesh();
    bool hasPath() const { return hasPath_; }
    // Heads for the point of a walkway nearest to `destination`. False when the agent is not on the mesh.
    bool setDestination(Vec3 destination);
    void resetPath();
    Vec3 velocity() const { return velocity_; }

    void onCreate() override;
    void onFixedUpdate() override;
    void onDisable() override;

private:
    void leaveMesh();
    bool lostPatience();

    Ref<NavMesh> mesh_;
    int index_ = -1;
    bool hasPath_ = false;
    Vec3 velocity_ = kZero;
    // Where the agent last put or found its object.
    Vec3 knownPosition_{1e30f};
    // Where the agent last made headway along its path, and how long ago.
    Vec3 progressMark_ = kZero;
    int framesWithoutProgress_ = 0;
};

} // namespace platform
