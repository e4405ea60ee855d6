#pragma once

#include "data/Prelude.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace game {

// Moves and turns a decorative prop towards a target, and puts it back at its start each time it gets there.
class PropMovementScript final : public Component {
public:
    bool isMoving = false;
    Vec3 targetPosition = kZero;
    float speed = 0;
    bool isRotating = false;
    // Local Euler angles, in degrees.
    Vec3 targetRotation = kZero;
    // Radians a second, by which the vector of the angles turns.
    float speedRotation = 0;
    // How near to the target counts as there, on every axis.
    float TrahsHold = 0;

    void onStart() override;
    void onUpdate() override;

private:
    bool arrived(Vec3 value, Vec3 target) const;

    Vec3 startPosition_ = kZero;
    Vec3 startEuler_ = kZero;
    // Kept here because angles read back from the object wrap round, and would never reach some targets.
    Vec3 euler_ = kZero;
};

} // namespace game
