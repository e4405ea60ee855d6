/*
 * Collects particles and contact shadows as textured quads and draws them in one call. The
 * constructor paints a strip of shapes into an atlas, one square for each `ParticleShape`. Between
 * draws, `add` and `addContactShadow` turn their input into world-space corners through `addQuad`,
 * and `draw` uploads, blends and then forgets them, so they must be added again for the next
 * picture. Quads blend in the order in which they were added, as nothing here sorts them.
 */
#include "platform/render/ParticlePainter.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace platform {
namespace {

// Counts on `confetti` being the last enumerator; a shape added after it would have no square in
// the atlas.
constexpr int kShapeCount = int(ParticleShape::confetti) + 1;
constexpr int kShapeSide = 96;
const Quat kLying = fromEuler({90, 0, 0});
constexpr Color kContactShadow{0, 0, 0.03f, 0.42f};
constexpr float kContactShadowLift = 0.03f;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inAtlasPoint;
layout(location = 2) in vec4 inColor;
uniform mat4 toClip;
out vec2 atlasPoint;
out vec4 color;
void main() {
    atlasPoint = inAtlasPoint;
    color = inColor;
    gl_Position = toClip * vec4(inPosition, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 atlasPoint;
in vec4 color;
out vec4 result;
void main() {
    result = color * textureLod(atlas, atlasPoint, 0.0);
})";

// The coverage of a point that lies `distance` outside a shape.
float inside(float distance) {
    // The edges are given in falling order, so coverage is 1 at -0.03, a half on the outline and 0
    // at 0.03. That is a soft rim about three atlas pixels wide.
    return glm::smoothstep(0.03f, -0.03f, distance);
}

// Folds the plane into half of one of five sectors, measured from the upward axis, so that a
// single straight edge through the tip at (0, 0.92) makes all ten sides.
float fromStar(Vec2 p) {
    constexpr float kSector = glm::two_pi<float>() / 5;
    const float angle = std::abs(std::remainder(std::atan2(p.x, p.y), kSector));
    const Vec2 folded = glm::length(p) * Vec2(std::sin(angle), std::cos(angle));
    return glm::dot(folded - Vec2(0, 0.92f), glm::normalize(Vec2(0.88f, 0.46f)));
}

// Mirrors the point at the vertical axis and turns it by 45 degrees. The heart is then a square
// standing on its corner, joined with one circle on its upper side, which the mirror doubles into
// two lobes.
float fromHeart(Vec2 p) {
    const Vec2 turned = Vec2(p.y + std::abs(p.x), p.y - std::abs(p.x)) * glm::one_over_root_two<float>() + 0.07f;
    const float square = std::max(std::abs(turned.x), std::abs(turned.y)) - 0.52f;
    return std::min(square, glm::distance(turned, Vec2(0.52f, 0)) - 0.52f);
}

// The mouth is the part of a ring of radius 0.52 that lies below -0.18; mirroring x makes one eye
// serve for both.
float smileFeatures(Vec2 p) {
    const float eyes = glm::length((Vec2(std::abs(p.x), p.y) - Vec2(0.3f, 0.25f)) * Vec2(1, 0.7f)) - 0.11f;
    const float mouth = std::max(std::abs(glm::length(p) - 0.52f) - 0.07f, p.y + 0.18f);
    return inside(std::min(eyes, mouth));
}

float coverage(ParticleShape shape, Vec2 p) {
    const float radius = glm::length(p);
    const float halo = 0.6f * std::pow(std::max(1 - radius, 0.0f), 2.0f);
    switch (shape) {
    case ParticleShape::glow: return glm::smoothstep(1.0f, 0.0f, radius);
    case ParticleShape::disc: return glm::smoothstep(0.95f, 0.75f, radius);
    case ParticleShape::ring: return glm::smoothstep(0.1f, 0.04f, std::abs(radius - 0.87f));
    case ParticleShape::sparkle:
        // The curve where the two roots add up to 1 is a star with four hollow sides and its tips
        // at distance 1 on the axes.
        return std::max(halo, glm::smoothstep(1.12f, 1.0f, std::sqrt(std::abs(p.x)) + std::sqrt(std::abs(p.y))));
    case ParticleShape::star: return inside(fromStar(p));
    case ParticleShape::heart: return inside(fromHeart(p));
    case ParticleShape::smile: return inside(radius - 0.92f);
    case ParticleShape::confetti: return inside(std::max(std::abs(p.x) - 0.8f, std::abs(p.y) - 0.42f));
    }
    return 0;
}

// The shapes side by side, white and premultiplied.
std::vector<Color32> paintAtlas() {
    std::vector<Color32> pixels;
    for (int y = 0; y < kShapeSide; ++y) {
        for (int x = 0; x < kShapeSide * kShapeCount; ++x) {
            const auto shape = ParticleShape(x / kShapeSide);
            // Samples pixel centres, from about -0.99 to 0.99 within each square. Row 0 is the
            // shape's bottom, which matches the quad corner with y = 0.
            const Vec2 p = (Vec2(x % kShapeSide, y) + 0.5f) * (2.0f / kShapeSide) - 1.0f;
            const float alpha = coverage(shape, p);
            // Eyes and mouth darken the colour to a fifth but leave alpha whole, so they show as a
            // darker shade of the particle's own colour.
            const float grey = shape == ParticleShape::smile ? alpha * (1 - 0.8f * smileFeatures(p)) : alpha;
            pixels.push_back(Color32::from({grey, grey, grey, alpha}));
        }
    }
    return pixels;
}

} // namespace

// The attributes stand in the order of the vertex shader's locations 0, 1 and 2. The painted
// pixels live only until the texture's constructor has returned.
ParticlePainter::ParticlePainter()
    : program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Corner), {{3, gl::Attribute::floats, offsetof(Corner, position)},
                                 {2, gl::Attribute::floats, offsetof(Corner, atlasPoint)},
                                 {4, gl::Attribute::unitBytes, offsetof(Corner, color)}}),
      atlas_(kShapeSide * kShapeCount, kShapeSide, gl::Texture::rgba, paintAtlas().data()) {}

void ParticlePainter::add(const ParticleSystem& system, const Mat4& matrix, Quat facing) {
    // One axis stands for all three, so the matrix is taken to scale evenly.
    const float scale = glm::length(Vec3(matrix[0]));
    for (const Particle& particle : system.particles()) {
        const Emitter& emitter = *particle.emitter;
        // The spin is applied first, within the quad's own plane, and then the quad is laid flat
        // or turned by `facing`.
        const Quat turn = (emitter.flat ? kLying : facing) * glm::angleAxis(glm::radians(particle.degrees), kForward);
        const auto [r, g, b, a] = particle.color;
        // Shine lowers only the alpha, which decides how much of the background is removed. At
        // alpha 0.5, shine 0 removes half of it, while shine 1 removes nothing and purely adds
        // light.
        addQuad(emitter.shape, matrix * Vec4(particle.position, 1), turn, particle.size * scale,
                {r * a, g * a, b * a, a * (1 - emitter.shine)});
    }
}

// The small lift keeps the shadow from lying in one plane with a floor at the foot's height.
void ParticlePainter::addContactShadow(Vec3 foot, float size) {
    addQuad(ParticleShape::glow, foot + kUp * kContactShadowLift, kLying, size, kContactShadow);
}

void ParticlePainter::addQuad(ParticleShape shape, Vec3 centre, Quat turn, float size, Color premultiplied) {
    static constexpr Vec2 kQuad[] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const Vec2 corner : kQuad)
        corners_.push_back({centre + turn * Vec3(corner - 0.5f, 0) * size,
                            {(float(shape) + corner.x) / kShapeCount, corner.y},
                            Color32::from(premultiplied)});
}

void ParticlePainter::draw(const Mat4& toClip) {
    if (corners_.empty())
        return;
    // Quads may be seen from behind, as flat ones are from below, so neither side is culled.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Without depth writes, the clear corners of one quad cannot hide another drawn later. Writing
    // is restored below, whereas blending stays on and culling off for whatever is drawn next.
    glDepthMask(GL_FALSE);
    atlas_.bind();
    program_.use();
    program_.set("toClip", toClip);
    geometry_.upload(corners_);
    geometry_.draw(0, int(corners_.size()));
    glDepthMask(GL_TRUE);
    corners_.clear();
}

} // namespace platform
