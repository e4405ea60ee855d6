/*
 * Turns a camera's place, direction and lens into matrices, and finds the place from which a box
 * fills the picture. `worldToClip` undoes the view's position and rotation, then applies
 * `Lens::projection`. `framing` picks a distance and a depth range for a perspective lens.
 */
#include "platform/render/View.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>

namespace platform {

Mat4 Lens::projection(float aspect) const {
    const Vec2 half(orthographicSize * aspect, orthographicSize);
    const Mat4 centred = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                      : glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
    // Applied after the projection, the shift is multiplied by w, so it moves the picture equally
    // at every depth.
    return glm::translate(Mat4(1), Vec3(shift, 0)) * centred;
}

View View::framing(const Bounds& bounds, Quat rotation, float aspect, float fieldOfView) {
    View view{.rotation = rotation, .lens = {.fieldOfView = fieldOfView}};
    if (bounds.empty())
        return view;

    const Vec2 slope = std::tan(glm::radians(fieldOfView) / 2) * Vec2(aspect, 1);
    const float radius = std::max(glm::length(bounds.size()) / 2, 1e-4f);
    float distance = radius * 1.1f;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec3 seen = glm::inverse(rotation) * (side * bounds.size());
        // A corner is in the picture while |x| <= slope.x * (distance + z), so it asks for a
        // distance of at least |x| / slope.x - z.
        distance = std::max({distance, std::abs(seen.x) / slope.x - seen.z, std::abs(seen.y) / slope.y - seen.z});
    }
    view.position = bounds.center() - rotation * kForward * distance;
    // The distance is at least 1.1 radii, which keeps this above 0: radius 1 and distance 1.1 give
    // planes at 0.05 and 3.1.
    view.lens.nearPlane = (distance - radius) / 2;
    view.lens.farPlane = distance + radius * 2;
    return view;
}

Vec3 View::eye() const {
    return lens.orthographic ? position - rotation * kForward * kFarAway : position;
}

Mat4 View::worldToClip(float aspect) const {
    return lens.projection(aspect) * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

} // namespace platform
