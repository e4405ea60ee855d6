#include "platform/render/Cutaway.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

// At the distance of the focus.
constexpr float kRadius = 7;
constexpr float kSecondsToOpen = 0.3f;
constexpr float kFocusHeight = 1.2f;
// Whatever is no higher than this above the focus's origin is ground, and stays.
constexpr float kGroundHeight = 0.3f;
// Above the focus's origin, the points that must be seen.
constexpr float kWatchedHeights[] = {0.9f, 1.6f};

} // namespace

void Cutaway::update(Vec3 eye, const GameObject* focus, const StaticBatches& batches) {
    const float step = float(std::abs(Time::now() - std::exchange(time_, Time::now()))) / kSecondsToOpen;
    if (!focus) {
        openness_ = 0;
        return;
    }
    eye_ = eye;
    centre_ = focus->position() + kUp * kFocusHeight;
    const bool hidden = std::ranges::any_of(
        kWatchedHeights, [&](float height) { return batches.blocks(eye, focus->position() + kUp * height); });
    openness_ = std::clamp(openness_ + (hidden ? step : -step), 0.0f, 1.0f);
}

bool Cutaway::reaches(const Bounds& bounds) const {
    if (openness_ == 0)
        return false;
    // The opening is a cone from the eye, which a row of boxes covers.
    constexpr int kBoxes = 8;
    for (int i = 1; i <= kBoxes; ++i) {
        const float along = float(i) / kBoxes;
        const Vec3 point = glm::mix(eye_, centre_, along);
        const float reach = kRadius * along + glm::distance(eye_, centre_) / kBoxes / 2;
        if (bounds.overlaps({point - reach, point + reach}))
            return true;
    }
    return false;
}

Viewport Cutaway::area(const Mat4& worldToClip, Viewport picture) const {
    const Quat facing = lookRotation(centre_ - eye_);
    Bounds box;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec4 clip = worldToClip * Vec4(centre_ + facing * Vec3(corner * kRadius, 0), 1);
        if (clip.w <= 0)
            return picture;
        box.include(glm::clamp(Vec3(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f) * Vec3(picture.width, picture.height, 0));
    }
    return {int(box.min.x), int(box.min.y), int(box.size().x) + 2, int(box.size().y) + 2};
}

void Cutaway::apply(const gl::Program& program) const {
    const Vec3 sight = centre_ - eye_;
    const Vec3 level = glm::normalize(Vec3(sight.x, 0, sight.z) + 1e-6f);
    const float radius = kRadius * glm::smoothstep(0.0f, 1.0f, openness_);
    program.set("cutEye", eye_);
    program.set("cutFloor", centre_.y - kFocusHeight + kGroundHeight);
    program.set("cutCone", Vec4(glm::normalize(sight), glm::length(sight) / radius));
    program.set("cutPlane", Vec4(level, -glm::dot(level, centre_)));
}

const char* const kCutawayShader = R"(
uniform vec3 cutEye;
// The cone's axis, and its length for each unit of radius.
uniform vec4 cutCone;
// Upright through the focus: only what lies before it is cut.
uniform vec4 cutPlane;
uniform float cutFloor;

float cutaway(vec3 position) {
    vec3 sight = position - cutEye;
    float along = dot(sight, cutCone.xyz);
    float fromAxis = length(sight - cutCone.xyz * along) / along * cutCone.w;
    float before = -dot(cutPlane, vec4(position, 1.0));
    // A little way off, hedges and cars hide nothing either.
    bool low = position.y < cutFloor + min(before * 0.7, 1.5);
    return low ? 1.0 : max(fromAxis, 1.0 - 2.0 * before);
}
)";

} // namespace platform
