/*
 * Turns a box's centre and size into world bounds, kept between calls with the position they were
 * measured at.
 */
#include "platform/physics/BoxCollider.h"

namespace platform {

const Bounds& BoxCollider::bounds() const {
    const Mat4& matrix = object().worldMatrix();
    if (measuredAt_ != Vec3(matrix[3])) {
        measuredAt_ = matrix[3];
        const Vec3 half = size * 0.5f;
        bounds_ = Bounds{center - half, center + half}.transformed(matrix);
    }
    return bounds_;
}

} // namespace platform
