#pragma once

#include "platform/base/Math.h"

#include <array>

namespace platform {

// The part of space that a matrix brings into the picture.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes_[axis * 2] = rows[3] + rows[axis];
            planes_[axis * 2 + 1] = rows[3] - rows[axis];
        }
    }

    // Never false for a box that shows; sometimes true for one that does not.
    bool touches(const Bounds& box) const {
        for (const Vec4& plane : planes_) {
            const Vec3 normal(plane);
            const Vec3 farthest = glm::mix(box.min, box.max, glm::greaterThan(normal, kZero));
            if (glm::dot(normal, farthest) + plane.w < 0)
                return false;
        }
        return !box.empty();
    }

private:
    std::array<Vec4, 6> planes_;
};

} // namespace platform
