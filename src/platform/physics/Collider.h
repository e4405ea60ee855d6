#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Tracked.h"

namespace platform {

// A shape that blocks character controllers or, as a trigger, reports them entering and leaving. It follows its object
// about; a change of size, turn or scale counts from the object's next move.
class Collider : public Tracked<Collider> {
public:
    Vec3 center = kZero;
    bool isTrigger = false;

    // The box around it, in the world.
    const Bounds& bounds() const;

    // The size of the shape before its object's scale.
    virtual Vec3 localSize() const = 0;

private:
    mutable Bounds bounds_;
    mutable Vec3 measuredAt_{1e30f};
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
