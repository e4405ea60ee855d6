/*
 * Steps a prop's position and rotation towards their targets, each on its own switch, and jumps
 * back to the values taken in onStart when a step lands near enough. onStart has to run first, as
 * it records those values and raises a threshold that is too small. The rotation works on a
 * private copy of the angles, written to the object on each step but read from it just once.
 */
#include "world/PropMovementScript.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

#include <algorithm>

namespace game {
namespace {

constexpr float kLeastThreshold = 0.15f;
constexpr float kLargestLengthStep = 1;

// `from`, turned towards `to` by at most `radians`, and brought nearer to its length.
Vec3 rotateTowards(Vec3 from, Vec3 to, float radians) {
    const Vec3 normal = glm::cross(from, to);
    // Parallel, opposite or zero vectors give no axis to turn about, and a near-zero normal can't
    // be normalized, so the step goes straight towards `to`.
    if (lengthSquared(normal) < 1e-10f)
        return moveTowards(from, to, kLargestLengthStep);
    const float angle = std::min(radians, std::atan2(glm::length(normal), glm::dot(from, to)));
    const float growth = std::clamp(glm::length(to) - glm::length(from), -kLargestLengthStep, kLargestLengthStep);
    return glm::angleAxis(angle, glm::normalize(normal)) * glm::normalize(from) * (glm::length(from) + growth);
}

} // namespace

void PropMovementScript::onStart() {
    startPosition_ = object().position();
    euler_ = startEuler_ = object().localEuler();
    TrahsHold = std::max(TrahsHold, kLeastThreshold);
}

void PropMovementScript::onUpdate() {
    if (isMoving) {
        const Vec3 next = moveTowards(object().position(), targetPosition, speed * Time::kFrameSeconds);
        object().setPosition(arrived(next, targetPosition) ? startPosition_ : next);
    }
    if (isRotating) {
        const Vec3 next = rotateTowards(euler_, targetRotation, speedRotation * Time::kFrameSeconds);
        euler_ = arrived(next, targetRotation) ? startEuler_ : next;
        object().setLocalEuler(euler_);
    }
}

bool PropMovementScript::arrived(Vec3 value, Vec3 target) const {
    return glm::all(glm::lessThan(glm::abs(value - target), Vec3(TrahsHold)));
}

} // namespace game
