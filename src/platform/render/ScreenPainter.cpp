#include "platform/render/ScreenPainter.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

constexpr const char* kSkyVertexShader = R"(
layout(location = 0) in vec2 corner;
uniform mat4 clipToWorld;
uniform vec3 eye;
out vec3 sight;
void main() {
    vec4 point = clipToWorld * vec4(corner, 0.0, 1.0);
    sight = point.xyz / point.w - eye;
    gl_Position = vec4(corner, 1.0, 1.0);
})";

constexpr const char* kSkyFragmentShader = R"(
uniform vec3 zenith, horizon;
in vec3 sight;
out vec4 result;
void main() {
    float haze = 1.0 - clamp(normalize(sight).y * 2.0, 0.0, 1.0);
    result = vec4(mix(zenith, horizon, haze * haze), 1.0);
})";

constexpr const char* kSmoothVertexShader = R"(
layout(location = 0) in vec2 corner;
void main() {
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// A pixel on an edge is blurred along that edge, which turns its steps into ramps. Whole texels are fetched, because in
// software a filtered sample costs three times as much.
constexpr const char* kSmoothFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 lastTexel;
out vec4 result;
vec3 at(vec2 offset) {
    return texelFetch(picture, ivec2(clamp(gl_FragCoord.xy + offset, vec2(0.0), lastTexel)), 0).rgb;
}
float contrast(vec3 a, vec3 b) {
    return dot(abs(a - b), vec3(0.35, 0.5, 0.15));
}
void main() {
    vec3 centre = at(vec2(0.0));
    vec3 left = at(vec2(-1.0, 0.0)), right = at(vec2(1.0, 0.0)), down = at(vec2(0.0, -1.0)), up = at(vec2(0.0, 1.0));
    float across = contrast(left, centre) + contrast(right, centre);
    float upright = contrast(down, centre) + contrast(up, centre);
    bool level = upright > across;
    vec2 along = level ? vec2(2.0, 0.0) : vec2(0.0, 2.0);
    vec3 ramp = (centre + (level ? left + right : down + up)) * 0.24 + (at(along) + at(-along)) * 0.14;
    // On a diagonal there is no telling which way the edge runs.
    float strongest = max(across, upright);
    float diagonal = min(across, upright) / (strongest + 0.001);
    vec3 smoothed = mix(ramp, centre * 0.4 + (left + right + down + up) * 0.15, diagonal);
    result = vec4(mix(centre, smoothed, min(strongest * 25.0, 1.0)), 1.0);
})";

} // namespace

ScreenPainter::ScreenPainter()
    : triangle_(sizeof(Vec2), {{2}}), sky_(kSkyVertexShader, kSkyFragmentShader),
      smooth_(kSmoothVertexShader, kSmoothFragmentShader) {
    triangle_.upload(std::vector<Vec2>{{-1, -1}, {3, -1}, {-1, 3}});
}

void ScreenPainter::drawSky(const Mat4& worldToClip, Vec3 eye, const Lighting& lighting) const {
    glDisable(GL_CULL_FACE);
    sky_.use();
    sky_.set("clipToWorld", glm::inverse(worldToClip));
    sky_.set("eye", eye);
    sky_.set("zenith", lighting.zenith);
    sky_.set("horizon", lighting.horizon);
    triangle_.draw(0, 3);
}

void ScreenPainter::drawSmoothed(const gl::Texture& picture) const {
    for (const GLenum stage : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(stage);
    picture.bind();
    smooth_.use();
    smooth_.set("lastTexel", Vec2(picture.width(), picture.height()) - 1.0f);
    triangle_.draw(0, 3);
}

} // namespace platform
