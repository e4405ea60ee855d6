/*
 * Converts between the engine's vectors, rotations and placements and Bullet's. Bullet's
 * quaternion takes its real part last and the engine's constructor takes it first, hence the
 * reordering.
 */
#pragma once

#include "platform/base/Math.h"

#include <LinearMath/btTransform.h>

// Conversions for the physics layer's own sources.
namespace platform {

inline btVector3 toBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(Vec3 position, Quat rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

} // namespace platform
