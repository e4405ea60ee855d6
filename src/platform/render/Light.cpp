/*
 * Works out the share of a light that an eye sees and the way it shines, both from the object's
 * present pose, with the fade-in counted from the last `onEnable`.
 */
#include "platform/render/Light.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

// The share of the visible distance at which a light begins to fade.
constexpr float kFadeStart = 0.8f;
constexpr float kSecondsToFadeIn = 0.8f;

} // namespace

void Light::onEnable() {
    Tracked::onEnable();
    enabledAt_ = Time::now();
}

float Light::shareSeenFrom(Vec3 eye) const {
    if (visibleDistance == 0)
        return 1;
    // With a `visibleDistance` of 50 the light is whole up to 40 units and gone at 50.
    const float far = glm::smoothstep(kFadeStart, 1.0f, glm::distance(object().position(), eye) / visibleDistance);
    return (1 - far) * glm::smoothstep(0.0f, kSecondsToFadeIn, float(Time::now() - enabledAt_));
}

Vec3 Light::direction() const {
    const Vec3 forward = object().forward();
    if (lean == kZero)
        return forward;
    return glm::normalize(Vec3(forward.x, -std::abs(forward.y), forward.z) + lean);
}

} // namespace platform
