#pragma once

#include "platform/render/Texture.h"

#include <string_view>

namespace platform {

// A picture that suits a rectangle of any size. It is a plain value; the default one shows nothing.
//
//     Sprite::panel(navy, 16).withBorder(2, blue).withShadow(12, black)
struct Sprite {
    enum class Kind { none, panel, glow, icon, picture };

    static Sprite panel(Color color, float radius = 0);
    // As round as the rectangle allows: a circle in a square, otherwise a pill.
    static Sprite circle(Color color);
    static Sprite outline(Color color, float width, float radius);
    static Sprite ring(Color color, float width);
    // An ellipse of light that fades from the centre to nothing.
    static Sprite glow(Color color);
    // By its name in the Material Design icon font: "briefcase". An unknown name throws std::invalid_argument.
    static Sprite icon(std::string_view name, Color color = {});
    // Stretched over the rectangle. Where it is see-through, its colours are taken as premultiplied.
    static Sprite picture(TexturePtr texture, float radius = 0);
    static Sprite picture(RenderTexturePtr texture, float radius = 0);

    // From `color` at the top to this at the bottom.
    Sprite withGradient(Color bottom) const;
    Sprite withBorder(float width, Color color) const;
    // A soft edge around the shape, `drop` lower than it. A bright one without a drop is a halo.
    Sprite withShadow(float blur, Color color, float drop = 0) const;

    explicit operator bool() const { return kind != Kind::none; }
    bool operator==(const Sprite&) const = default;

    Kind kind = Kind::none;
    Color color;
    Color bottomColor;
    float radius = 0;
    float borderWidth = 0;
    Color borderColor;
    float shadowBlur = 0;
    float shadowDrop = 0;
    Color shadowColor;
    unsigned glyph = 0;
    TexturePtr texture;
    RenderTexturePtr renderTexture;
};

} // namespace platform
