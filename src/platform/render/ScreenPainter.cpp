/*
 * Fills the current target from corners given directly in clip space: the sky with one oversized
 * triangle, the smoothed copy of a picture with strips laid around a hole. The triangle is
 * uploaded once, at construction, the strips anew at each smoothing, since the hole may differ.
 * The caller binds the target and sets its viewport first. Both passes switch off OpenGL states
 * and leave them off for whatever is drawn next.
 */
#include "platform/render/ScreenPainter.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

// Points unprojected at one clip depth lie on a plane, so the sight lines interpolate exactly. The
// sky itself gets depth 1, that of the far plane, so that under a depth test nearer things keep
// their pixels.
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

// Level and downward sight lines get the horizon's colour; from 30 degrees up, where y is 0.5, it
// is all zenith. At y = 0.25 the haze is 0.5, and its square leaves a quarter of the horizon.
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
// software a filtered sample costs three times as much. Pixels are shaded in squares of four, so
// each fetches only the texels on its outer sides, and has the inner ones from its neighbours by way of the
// derivatives.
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
    vec2 parity = mod(floor(gl_FragCoord.xy), 2.0);
    vec2 outwards = (2.0 * parity - 1.0) * vec2(dFdx(parity.x), dFdy(parity.y));
    vec3 centre = at(vec2(0.0));
    vec3 outerX = at(vec2(outwards.x, 0.0)), innerX = centre - dFdx(centre) * outwards.x;
    vec3 outerY = at(vec2(0.0, outwards.y)), innerY = centre - dFdy(centre) * outwards.y;
    float across = contrast(outerX, centre) + contrast(innerX, centre);
    float upright = contrast(outerY, centre) + contrast(innerY, centre);
    bool level = upright > across;
    vec3 farOuter = at(outwards * (level ? vec2(2.0, 0.0) : vec2(0.0, 2.0)));
    vec3 farInnerX = outerX - dFdx(outerX) * outwards.x, farInnerY = outerY - dFdy(outerY) * outwards.y;
    vec3 sidesX = outerX + innerX, sidesY = outerY + innerY;
    vec3 ramp = (centre + (level ? sidesX : sidesY)) * 0.24 + (farOuter + (level ? farInnerX : farInnerY)) * 0.14;
    // On a diagonal there is no telling which way the edge runs.
    float strongest = max(across, upright);
    float diagonal = min(across, upright) / (strongest + 0.001);
    vec3 smoothed = mix(ramp, centre * 0.4 + (sidesX + sidesY) * 0.15, diagonal);
    result = vec4(mix(centre, smoothed, min(strongest * 25.0, 1.0)), 1.0);
})";

// They cover all of clip space but that rectangle.
std::vector<Vec2> trianglesAround(Vec2 low, Vec2 high) {
    // Bottom and top run the full width, left and right only between them, so the strips never
    // overlap. A hole without size leaves the side strips flat, and the other two cover
    // everything.
    const std::pair<Vec2, Vec2> strips[] = {
        {{-1, -1}, {1, low.y}}, {{-1, low.y}, {low.x, high.y}}, {{high.x, low.y}, {1, high.y}}, {{-1, high.y}, {1, 1}}};
    std::vector<Vec2> corners;
    for (const auto& [from, to] : strips)
        corners.insert(corners.end(), {from, {to.x, from.y}, to, from, to, {from.x, to.y}});
    return corners;
}

} // namespace

ScreenPainter::ScreenPainter()
    : triangle_(sizeof(Vec2), {{2}}), frame_(sizeof(Vec2), {{2}}), sky_(kSkyVertexShader, kSkyFragmentShader),
      smooth_(kSmoothVertexShader, kSmoothFragmentShader) {
    // The long side runs through (1, 1), so the clip square is just covered, without a diagonal
    // seam along which squares of pixels would be shaded twice.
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

void ScreenPainter::drawSmoothed(const gl::Texture& picture, Viewport hole) {
    for (const GLenum stage : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND})
        glDisable(stage);
    picture.bind();
    smooth_.use();
    const Vec2 size(picture.width(), picture.height());
    // In a picture 1920 wide, the last pixel looks as far as 1919.5 + 2, which is clamped to 1919.
    smooth_.set("lastTexel", size - 1.0f);
    // From pixels to clip space: in a picture 1920 wide, a hole at x = 480 of width 960 runs from
    // -0.5 to 0.5.
    const Vec2 low = Vec2(hole.x, hole.y) / size * 2.0f - 1.0f;
    const std::vector<Vec2> corners = trianglesAround(low, low + Vec2(hole.width, hole.height) / size * 2.0f);
    frame_.upload(corners);
    frame_.draw(0, int(corners.size()));
}

} // namespace platform
