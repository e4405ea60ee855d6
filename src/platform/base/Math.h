#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The world is left-handed: x points right, y up and z forward. One unit is about a metre; angles are in degrees.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// The rotation about z, then x, then y. A positive x pitches forward down; a positive y turns forward to the right.
Quat fromEuler(Vec3 degrees);

// The angles that `fromEuler` turns into this rotation, each from 0 up to 360.
Vec3 toEuler(Quat rotation);

// The upright rotation that points forward along `direction`; no rotation for a direction without length.
Quat lookRotation(Vec3 direction);

// `from`, moved towards `to` by at most `step`.
Vec3 moveTowards(Vec3 from, Vec3 to, float step);

Mat4 composeMatrix(Vec3 position, Quat rotation, Vec3 scale);

inline float lengthSquared(Vec2 v) {
    return glm::dot(v, v);
}

inline float lengthSquared(Vec3 v) {
    return glm::dot(v, v);
}

// A box along the axes. It starts empty.
struct Bounds {
    Vec3 min{1e30f};
    Vec3 max{-1e30f};

    bool empty() const { return min.x > max.x; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    // One of the eight, 0 to 7: its bits choose the largest x, y and z.
    Vec3 corner(int index) const { return glm::mix(min, max, glm::bvec3(index & 1, index & 2, index & 4)); }
    bool contains(Vec3 point) const;
    bool overlaps(const Bounds& other) const;
    void include(Vec3 point);
    void include(const Bounds& other);
    // The smallest box that holds this one after `matrix`.
    Bounds transformed(const Mat4& matrix) const;
};

} // namespace platform
