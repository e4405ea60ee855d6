/*
 * Keeps a round opening along the line from a camera to its focus. `update` comes first: it stores
 * the eye, the focus and how far the opening has opened, which the other methods read. From these,
 * `reaches` and `area` bound the boxes and pixels concerned, and `apply` hands the tube to the
 * shader code below, which decides for a position how much of it is kept.
 */
#include "platform/render/Cutaway.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace platform {
namespace {

// The opening is a tube around the line of sight, so a roof close to the camera goes altogether.
constexpr float kRadius = 5;
constexpr float kSecondsToOpen = 0.3f;
constexpr float kFocusHeight = 1.2f;
// Whatever is no higher than this above the focus's origin is ground, and stays.
constexpr float kGroundHeight = 0.3f;
// From the focus's origin, the points that must be seen: hips, shoulders and head.
constexpr Vec3 kWatchedPoints[] = {{0, 0.9f, 0}, {-0.22f, 1.3f, 0}, {0.22f, 1.3f, 0}, {0, 1.65f, 0}};

} // namespace

void Cutaway::update(Vec3 eye, const GameObject* focus, const StaticBatches& batches) {
    // Measured from the last call, so a second call at the same moment changes nothing. A frame of
    // 0.03 seconds opens or closes a tenth.
    const float step = float(std::abs(Time::now() - std::exchange(time_, Time::now()))) / kSecondsToOpen;
    if (!focus) {
        openness_ = 0;
        return;
    }
    eye_ = eye;
    centre_ = focus->position() + kUp * kFocusHeight;
    // One covered point is enough to open it. Without a focus it shuts at once instead of closing
    // gradually.
    const bool hidden =
        std::ranges::any_of(kWatchedPoints, [&](Vec3 point) { return batches.blocks(eye, focus->position() + point); });
    openness_ = std::clamp(openness_ + (hidden ? step : -step), 0.0f, 1.0f);
}

bool Cutaway::reaches(const Bounds& bounds) const {
    if (openness_ == 0)
        return false;
    // A row of boxes covers the tube.
    constexpr int kBoxes = 6;
    for (int i = 0; i < kBoxes; ++i) {
        const float along = float(i) / kBoxes;
        const Vec3 point = glm::mix(eye_, centre_, along);
        // The full radius counts however little is open, so the answer errs towards yes.
        const float reach = kRadius;
        if (bounds.overlaps({point - reach, point + reach}))
            return true;
    }
    return false;
}

Viewport Cutaway::area(const Bounds& bounds, const Mat4& worldToClip, Viewport picture) const {
    const Vec3 axis = glm::normalize(centre_ - eye_);
    const Quat facing = lookRotation(axis);
    // How far along the axis the box begins: its middle less its half extent in that direction. A
    // box 4 deep whose middle is 10 ahead begins at 8. In perspective the tube looks widest there,
    // so a square around it at that depth bounds the rest.
    const float nearest = glm::dot(bounds.center() - eye_, axis) - glm::dot(bounds.size() / 2.0f, glm::abs(axis));
    const Vec3 mouth = eye_ + axis * nearest;
    Bounds box;
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec4 clip = worldToClip * Vec4(mouth + facing * Vec3(corner * kRadius, 0), 1);
        // A corner beside or behind the eye has no usable projection, so the whole picture is
        // taken.
        if (clip.w <= 0)
            return picture;
        box.include(glm::clamp(Vec3(clip) / clip.w * 0.5f + 0.5f, 0.0f, 1.0f) * Vec3(picture.width, picture.height, 0));
    }
    // Both the corner and the size are rounded down, and the 2 makes up for it: from 10.9 to 20.1
    // gives 10 and 9 + 2 = 11, which reaches 21.
    return {int(box.min.x), int(box.min.y), int(box.size().x) + 2, int(box.size().y) + 2};
}

void Cutaway::apply(const gl::Program& program) const {
    const Vec3 sight = centre_ - eye_;
    // The tiny addition keeps the vector from being zero when the camera looks straight down.
    const Vec3 level = glm::normalize(Vec3(sight.x, 0, sight.z) + 1e-6f);
    const float radius = kRadius * glm::smoothstep(0.0f, 1.0f, openness_);
    program.set("cutEye", eye_);
    program.set("cutFloor", centre_.y - kFocusHeight + kGroundHeight);
    program.set("cutTube", Vec4(glm::normalize(sight), 1 / radius));
    // In the shader, the negated plane equation gives how far a position lies before the focus,
    // towards the camera.
    program.set("cutPlane", Vec4(level, -glm::dot(level, centre_)));
}

// Within half a unit before the focus the result climbs to 1, so the cut ends softly: at 0.25 it
// is at least 0.5. Low things are kept whole, up to 0.7 above `cutFloor` one unit before the focus
// and 1.5 from about 2.1 units on. The remnant fades out between 3.6 and 4.6 above `cutFloor`.
const char* const kCutawayShader = R"(
uniform vec3 cutEye;
// The tube's axis, and one over its radius.
uniform vec4 cutTube;
// Upright through the focus: only what lies before it is cut.
uniform vec4 cutPlane;
uniform float cutFloor;

float cutaway(vec3 position) {
    vec3 sight = position - cutEye;
    float fromAxis = length(sight - cutTube.xyz * dot(sight, cutTube.xyz)) * cutTube.w;
    float before = -dot(cutPlane, vec4(position, 1.0));
    // A little way off, hedges and cars hide nothing either.
    bool low = position.y < cutFloor + min(before * 0.7, 1.5);
    return low ? 1.0 : max(fromAxis, 1.0 - 2.0 * before);
}

float remnant(vec3 position, float kept) {
    return mix(0.12, 0.36, smoothstep(0.16, 0.32, kept)) * clamp(cutFloor + 4.6 - position.y, 0.0, 1.0);
}
)";

} // namespace platform
