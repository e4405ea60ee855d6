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
// The static depths to come are drawn on once the view comes this near the edge, as a share of what it needs, at about
// this many triangles a frame.
constexpr float kEarlySlack = 0.03f;
constexpr int kStillTrianglesPerFrame = 8000;
// Depths to come that take longer, as when time runs on without pictures, are begun anew, well before the static
// batches would free the meshes of their casters as long unseen.
constexpr double kLongestComingSeconds = 1;
// A sun that turns by more is followed at once.
const float kLargestSunStep = glm::radians(2.0f);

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

bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.contains(inner.min) && outer.contains(inner.max);
}

} // namespace

ShadowMap::ShadowMap()
    : rigidProgram_(std::string(kMeshVertexInput) + kVertexShader, kFragmentShader),
      skinnedProgram_(std::string("#define SKINNED\n") + kMeshVertexInput + kVertexShader, kFragmentShader),
      stills_{{kSide, kSide, gl::Texture::depth}, {kSide, kSide, gl::Texture::depth}},
      complete_(kSide, kSide, gl::Texture::depth) {}

float ShadowMap::texelSize() const {
    return std::max(shown_.covered.size().x, shown_.covered.size().y) / kSide;
}

void ShadowMap::update(const View& view, float aspect, Vec3 sunDirection, Layers layers, StaticBatches& batches,
                       std::span<const DrawItem> moving) {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 4);

    // A racing sun is followed in steps.
    if (const double age = Time::now() - stillTime_; age > 0 && age < kSunStepSeconds)
        sunDirection = shown_.setting.sunDirection;
    const Quat sunRotation = lookRotation(sunDirection);
    const Bounds needed = shadowedPart(view, aspect, sunRotation);
    const Setting setting{sunDirection, layers, batches.shadowSignature()};
    // A jump in time turns the sun at once, and then nothing drawn for the old one will do.
    const auto serves = [&](const Cover& cover) {
        return holds(cover.covered, needed) && cover.setting.layers == setting.layers &&
               cover.setting.signature == setting.signature &&
               glm::dot(cover.setting.sunDirection, setting.sunDirection) >= std::cos(kLargestSunStep);
    };

    // The casters of depths to come may have gone with a change of the static batches, or as long unseen.
    if (coming_ &&
        (coming_->cover.setting.signature != setting.signature || Time::now() - coming_->begun > kLongestComingSeconds))
        coming_.reset();
    const auto begin = [&] {
        const Cover cover = coverOf(needed, sunRotation, setting);
        coming_ = Coming{cover, batches.collect(Frustum(cover.worldToClip), layers), Time::now()};
    };
    if (!serves(shown_)) {
        // Needed now: what is coming is finished, if it will do.
        if (!coming_ || !serves(coming_->cover))
            begin();
        drawComing(true);
        show(std::exchange(coming_, std::nullopt)->cover);
    } else if (coming_) {
        if (drawComing(false))
            show(std::exchange(coming_, std::nullopt)->cover);
    } else {
        const Vec3 margin = needed.size() * kEarlySlack;
        if (setting != shown_.setting || !holds(shown_.covered, {needed.min - margin, needed.max + margin})) {
            begin();
            drawComing(false);
            stillTime_ = Time::now();
        }
    }

    wipeMoving();
    complete_.bind();
    for (const DrawItem& item : moving)
        drawCaster(item, shown_);
    for (const DrawItem& item : moving)
        if (item.castShadows)
            stale_.push_back(areaOf(item.bounds));
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::wipeMoving() {
    if (stale_.empty())
        return;
    const gl::TargetScope scope;
    complete_.bind();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stills_[shownStill_].id());
    for (const auto [x, y, width, height] : std::exchange(stale_, {}))
        glBlitFramebuffer(x, y, x + width, y + height, x, y, x + width, y + height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::Cover ShadowMap::coverOf(const Bounds& needed, Quat sunRotation, const Setting& setting) {
    // Whole units and whole texels, so that the edges of shadows stay put when the map moves.
    const Vec3 size = glm::ceil(needed.size() * (1 + kSlack) / 2.0f) * 2.0f;
    const Vec3 texel = size / float(kSide);
    const Vec3 centre = glm::round(needed.center() / texel) * texel;
    const Bounds covered{centre - size / 2.0f, centre + size / 2.0f};
    const auto& [low, high] = covered;
    return {setting, covered,
            glm::orthoLH_NO(low.x, high.x, low.y, high.y, low.z - kCasterDistance, high.z) *
                glm::mat4_cast(glm::inverse(sunRotation))};
}

bool ShadowMap::drawComing(bool all) {
    Coming& coming = *coming_;
    const std::vector<DrawItem>& casters = coming.casters;
    stills_[1 - shownStill_].bind();
    if (coming.drawn == 0)
        glClear(GL_DEPTH_BUFFER_BIT);
    for (int triangles = 0; coming.drawn < casters.size() && (all || triangles < kStillTrianglesPerFrame);
         ++coming.drawn) {
        const DrawItem& item = casters[coming.drawn];
        drawCaster(item, coming.cover);
        triangles += (item.caster ? item.caster : item.mesh)->solidTriangles();
    }
    return coming.drawn >= casters.size();
}

void ShadowMap::show(Cover cover) {
    shown_ = cover;
    shownStill_ = 1 - shownStill_;
    stale_ = {complete_.area()};
    stillTime_ = Time::now();
}

void ShadowMap::drawCaster(const DrawItem& item, const Cover& cover) const {
    if (!item.castShadows || item.material.tint.a < 1)
        return;
    const gl::Program& program = item.skeleton ? skinnedProgram_ : rigidProgram_;
    program.use();
    program.set("worldToClip", cover.worldToClip);
    setPlacement(program, item);
    item.drawShadow(-cover.setting.sunDirection * kFarAway);
}

Viewport ShadowMap::areaOf(const Bounds& bounds) const {
    const Bounds clip = bounds.transformed(shown_.worldToClip);
    const auto texel = [](Vec3 point, float margin) {
        return glm::ivec2(glm::clamp((Vec2(point) + 1.0f) * (kSide / 2.0f) + margin, 0.0f, float(kSide)));
    };
    const glm::ivec2 low = texel(clip.min, -1);
    const glm::ivec2 size = texel(clip.max, 2) - low;
    return {low.x, low.y, size.x, size.y};
}

} // namespace platform
