/*
 * Builds sprites as plain values. The factories set a kind with its colours, and the modifiers
 * return a changed copy, so that calls can be chained while the source stays as it was. Circles,
 * outlines and rings are panels that differ only in radius, fill and border.
 */
#include "platform/ui/Sprite.h"

#include "platform/ui/Fonts.h"

#include <stdexcept>

namespace platform {
namespace {

// Half the side of an ordinary rectangle is less than this, so the rectangle and not the radius
// limits the rounding.
constexpr float kFullyRound = 1e4f;

// Both colours start out equal, so there is no gradient until the bottom one is changed.
Sprite spriteOf(Sprite::Kind kind, Color color, float radius = 0) {
    return {.kind = kind, .color = color, .bottomColor = color, .radius = radius};
}

} // namespace

Sprite Sprite::panel(Color color, float radius) {
    return spriteOf(Kind::panel, color, radius);
}

Sprite Sprite::circle(Color color) {
    return panel(color, kFullyRound);
}

Sprite Sprite::outline(Color color, float width, float radius) {
    return panel(color.withAlpha(0), radius).withBorder(width, color);
}

Sprite Sprite::ring(Color color, float width) {
    return outline(color, width, kFullyRound);
}

Sprite Sprite::glow(Color color) {
    return spriteOf(Kind::glow, color);
}

Sprite Sprite::icon(std::string_view name, Color color) {
    Sprite sprite = spriteOf(Kind::icon, color);
    sprite.glyph = Fonts::iconGlyph(name);
    // Glyph 0 stands for a name that was not found.
    if (!sprite.glyph)
        throw std::invalid_argument("There is no icon named \"" + std::string(name) + "\"");
    return sprite;
}

Sprite Sprite::picture(TexturePtr texture, float radius) {
    // A null texture makes a sprite that shows nothing and tests as false. The kind is chosen
    // before the pointer is moved away.
    Sprite sprite = spriteOf(texture ? Kind::picture : Kind::none, {}, radius);
    sprite.texture = std::move(texture);
    return sprite;
}

Sprite Sprite::picture(RenderTexturePtr texture, float radius) {
    Sprite sprite = spriteOf(texture ? Kind::picture : Kind::none, {}, radius);
    sprite.renderTexture = std::move(texture);
    return sprite;
}

Sprite Sprite::withGradient(Color bottom) const {
    Sprite sprite = *this;
    sprite.bottomColor = bottom;
    return sprite;
}

Sprite Sprite::withBorder(float width, Color color) const {
    Sprite sprite = *this;
    sprite.borderWidth = width;
    sprite.borderColor = color;
    return sprite;
}

Sprite Sprite::withShadow(float blur, Color color, float drop) const {
    Sprite sprite = *this;
    sprite.shadowBlur = blur;
    sprite.shadowColor = color;
    sprite.shadowDrop = drop;
    return sprite;
}

} // namespace platform
