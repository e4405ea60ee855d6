#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Tracked.h"

namespace platform {

// A box that blocks character controllers or, as a trigger, reports them entering and leaving. It follows its object
// about; a change of size, turn or scale counts from the object's next move.
class BoxCollider final : public Tracked<BoxCollider> {
public:
    // Before the object's scale.
    Vec3 center = kZero;
    Vec3 size = kOne;
    bool isTrigger = false;

    // The box around it, in the world.
    const Bounds& bounds() const;

private:
    mutable Bounds bounds_;
    mutable Vec3 measuredAt_{1e30f};
};

} // namespace platform
