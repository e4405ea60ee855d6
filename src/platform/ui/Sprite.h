#pragma once

#include "platform/base/Color.h"

#include <memory>
#include <string>

namespace platform {

class Texture;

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
    // Stretched over the rectangle.
    static Sprite picture(std::shared_ptr<const Texture> texture, float radius = 0);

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
    std::shared_ptr<const Texture> texture;
};

} // namespace platform
