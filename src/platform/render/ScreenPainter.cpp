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
out vec2 point;
void main() {
    point = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

// The brightness at a pixel's four corners gives the direction of the edge through it, along which it is blurred.
constexpr const char* kSmoothFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 point;
out vec4 result;
vec3 at(vec2 offset) {
    return textureLod(picture, point + offset * texel, 0.0).rgb;
}
float brightness(float x, float y) {
    return dot(at(vec2(x, y)), vec3(0.3, 0.55, 0.15));
}
void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(0.5, -0.5) - brightness(-0.5, 0.5);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 size = abs(along);
    along = along / (max(size.x, size.y) + 0.02) * mix(1.3, 0.5, min(size.x, size.y) / (max(size.x, size.y) + 0.001));
    result = vec4((at(along) + at(-along)) * 0.5, 1.0);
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
    smooth_.set("texel", 1.0f / Vec2(picture.width(), picture.height()));
    triangle_.draw(0, 3);
}

} // namespace platform
