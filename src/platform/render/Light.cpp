#include "platform/render/Light.h"

#include "platform/scene/GameObject.h"

namespace platform {

Vec3 Light::direction() const {
    const Vec3 forward = object().forward();
    if (lean == kZero)
        return forward;
    return glm::normalize(Vec3(forward.x, -std::abs(forward.y), forward.z) + lean);
}

} // namespace platform
