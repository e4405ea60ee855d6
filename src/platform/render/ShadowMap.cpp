#include "platform/render/ShadowMap.h"

#include "platform/scene/Time.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace platform {
namespace {

constexpr int kSide = 2048;
// Shadows reach this many times as far as the ground in the middle of the picture, within limits.
constexpr float kReachFactor = 1.85f;
constexpr float kShortestReach = 16;
constexpr float kLongestReach = 60;
// The room left for the view to move in, as a share of what it needs.
constexpr float kSlack = 0.12f;
// How far towards the sun, beyond the view, things still cast their shadows into it.
constexpr float kCasterDistance = 50;
constexpr double kSunStepSeconds = 0.08;

constexpr const char* kVertexShader = R"(
uniform mat4 worldToClip;
void main() {
    vec3 position, normal;
    place(position, normal);
    gl_Position = worldToClip * vec4(position, 1.0);
})";
constexpr const char* kFragmentShader = "void main() {}";

// The box, in the sun's space, around the near part of the view that is above the ground.
Bounds shadowedPart(const View& view, float aspect, Quat sunRotation) {
    const Vec3 forward = view.rotation * kForward;
    const float height = std::max(view.position.y, 1.0f);
    const float toGround = forward.y < -0.3f ? height / -forward.y : 0;
    const float reach = std::clamp(toGround * kReachFactor, kShortestReach, kLongestReach);

    const Mat4 clipToWorld = glm::inverse(view.worldToClip(aspect));
    const Quat toSun = glm::inverse(sunRotation);
    Bounds box;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const auto unproject = [&](float depth) {
            const Vec4 point = clipToWorld * Vec4(corner, depth, 1);
            return Vec3(point) / point.w;
        };
        const Vec3 start = unproject(-1);
        Vec3 ray = unproject(1) - start;
        ray *= reach / glm::dot(ray, forward);
        const Vec3 farthest = start + ray;
        box.include(toSun * start);
        box.include(toSun * (ray.y < -height ? start + ray * (height / -ray.y) : farthest));
        if (corner.y > 0 && ray.y >= -height)
            box.include(toSun * Vec3(farthest.x, view.position.y - height, farthest.z));
    }
    return box;
}

} // namespace

ShadowMap::ShadowMap()
    : rigidProgram_(std::string(kMeshVertexInput) + kVertexShader, kFragmentShader),
      skinnedProgram_(std::string("#define SKINNED\n") + kMeshVertexInput + kVertexShader, kFragmentShader),
      still_(kSide, kSide, gl::Texture::depth), complete_(kSide, kSide, gl::Texture::depth) {}

float ShadowMap::texelSize() const {
    return std::max(covered_.size().x, covered_.size().y) / kSide;
}

void ShadowMap::update(const View& view, float aspect, Vec3 sunDirection, Layers layers, StaticBatches& batches,
                       std::span<const DrawItem> moving) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);

    // A racing sun is followed in steps.
    if (const double age = Time::now() - stillTime_; age > 0 && age < kSunStepSeconds)
        sunDirection = setting_.sunDirection;
    const Quat sunRotation = lookRotation(sunDirection);
    const Bounds needed = shadowedPart(view, aspect, sunRotation);
    const Setting setting{sunDirection, layers, batches.shadowSignature()};
    if (std::exchange(setting_, setting) != setting || !covered_.contains(needed.min) ||
        !covered_.contains(needed.max)) {
        cover(needed, sunRotation);
        still_.bind();
        glClear(GL_DEPTH_BUFFER_BIT);
        drawCasters(batches.collect(Frustum(worldToClip_), layers));
        stale_ = {still_.area()};
        stillTime_ = Time::now();
    }

    complete_.bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, still_.id());
    for (const auto [x, y, width, height] : std::exchange(stale_, {}))
        glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    drawCasters(moving);
    for (const DrawItem& item : moving)
        if (item.castShadows)
            stale_.push_back(areaOf(item.bounds));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::cover(const Bounds& needed, Quat sunRotation) {
    // Whole units and whole texels, so that the edges of shadows stay put when the map moves.
    const Vec3 size = glm::ceil(needed.size() * (1 + kSlack) / 2.0f) * 2.0f;
    const Vec3 texel = size / float(kSide);
    const Vec3 centre = glm::round(needed.center() / texel) * texel;
    covered_ = {centre - size / 2.0f, centre + size / 2.0f};
    const auto& [low, high] = covered_;
    worldToClip_ = glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - kCasterDistance, high.z) *
                   glm::mat4_cast(glm::inverse(sunRotation));
}

void ShadowMap::drawCasters(std::span<const DrawItem> items) const {
    for (const DrawItem& item : items) {
        if (!item.castShadows || item.material.tint.a < 1)
            continue;
        const gl::Program& program = item.skeleton ? skinnedProgram_ : rigidProgram_;
        program.use();
        program.set("worldToClip", worldToClip_);
        setPlacement(program, item);
        item.drawShadow(-setting_.sunDirection * kFarAway);
    }
}

Viewport ShadowMap::areaOf(const Bounds& bounds) const {
    const Bounds clip = bounds.transformed(worldToClip_);
    const auto texel = [](Vec3 point, float margin) {
        return glm::ivec2(glm::clamp((Vec2(point) + 1.0f) * (kSide / 2.0f) + margin, 0.0f, float(kSide)));
    };
    const glm::ivec2 low = texel(clip.min, -1);
    const glm::ivec2 size = texel(clip.max, 2) - low;
    return {low.x, low.y, size.x, size.y};
}

} // namespace platform
