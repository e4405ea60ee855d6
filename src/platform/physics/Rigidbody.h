#pragma once

#include "platform/scene/GameObject.h"

#include <memory>

namespace platform {

// A small world of falling bodies in its object's local space, such as a basket on the screen. Its walls are the box
// colliders among its descendants when the first body arrives; it touches nothing outside.
class PhysicsSpace final : public Component {
public:
    // Local units a second, each second.
    Vec3 gravity{0, -9.81f, 0};
    // The length of a local unit in metres; the solver is at its best with bodies of about a metre.
    float metresPerUnit = 1;

    void onFixedUpdate() override;

private:
    friend class Rigidbody;
    class Simulation;

    std::shared_ptr<Simulation> simulation_;
};

// Makes its object fall and tumble inside the nearest PhysicsSpace above it, from its first frame on. Its shape is the
// box around the meshes below it.
class Rigidbody final : public Component {
public:
    float mass = 1;
    // Shrinks or grows that box about its middle.
    float boxScale = 1;

    // Pushes for one physics step.
    void addForce(Vec3 force) { force_ += force; }

    void onStart() override;

private:
    friend class PhysicsSpace;

    Vec3 force_ = kZero;
};

} // namespace platform
