/*
 * Converts between angles, rotations and matrices, and does the arithmetic of boxes along the
 * axes. `toEuler` undoes exactly the order of turns that `fromEuler` applies, so the two must
 * change together.
 */
#include "platform/base/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Quat fromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vec3 toEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // The third column is where forward ends up, and its y is minus the sine of the pitch.
    // Rounding can push it past 1, where asin gives not-a-number.
    const float pitchSine = std::clamp(-m[2].y, -1.0f, 1.0f);
    // Looking straight up or down, yaw and roll are the same turn; yaw takes all of it.
    const bool vertical = std::abs(pitchSine) > 0.999999f;
    const Vec3 angles{std::asin(pitchSine), vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                      vertical ? 0.0f : std::atan2(m[0].y, m[1].y)};
    // Brings negative angles into range: -30 becomes 330.
    return glm::mod(glm::degrees(angles) + 360.0f, 360.0f);
}

Quat lookRotation(Vec3 direction) {
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    const float yaw = std::atan2(direction.x, direction.z);
    return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
    const float distance = glm::distance(from, to);
    // The second test guards the division when `step` is negative.
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::contains(Vec3 point) const {
    return overlaps({point, point});
}

// Boxes that only touch count as overlapping, which is what lets `contains` pass a box of no size.
bool Bounds::overlaps(const Bounds& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.z <= other.max.z && other.min.z <= max.z &&
           min.y <= other.max.y && other.min.y <= max.y;
}

void Bounds::include(Vec3 point) {
    include({point, point});
}

void Bounds::include(const Bounds& other) {
    // An empty box has its limits reversed, so the first point included replaces both.
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

Bounds Bounds::transformed(const Mat4& matrix) const {
    if (empty())
        return {};
    const Vec3 middle = matrix * Vec4(center(), 1);
    const Vec3 half = size() * 0.5f;
    // Adding the axes without their signs covers all eight corners at once: a unit box turned 45
    // degrees about y reaches 0.5 * 0.707 * 2 = 0.707 along x.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {middle - reach, middle + reach};
}

} // namespace platform
