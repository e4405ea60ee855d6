#pragma once

#include "platform/scene/GameObject.h"

namespace platform {

// A shape that blocks character controllers or, as a trigger, reports them entering and leaving. It takes its place,
// turn and scale from its object when it starts running, and does not move with it afterwards.
class Collider : public Component {
public:
    Vec3 center = kZero;
    bool isTrigger = false;

    // The box around it, in the world.
    Bounds bounds() const;

    void onEnable() override;
    void onDisable() override;

    // The size of the shape before its object's scale.
    virtual Vec3 localSize() const = 0;
};

class BoxCollider final : public Collider {
public:
    Vec3 size = kOne;

    Vec3 localSize() const override { return size; }
};

// Upright.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    Vec3 localSize() const override { return {2 * radius, height, 2 * radius}; }
};

} // namespace platform
