#pragma once

#include "platform/ui/Text.h"

#include <cstdint>
#include <span>
#include <vector>

// The type faces: the weights of the text font, and the icon font. Each is opened when first used; a missing file
// throws FileError.
namespace platform::Fonts {

enum class Face : std::uint8_t { medium, semiBold, bold, extraBold, icons };

inline Face faceOf(FontWeight weight) {
    return static_cast<Face>(weight);
}

// Lengths are shares of the font size.
struct ShapedGlyph {
    unsigned glyph = 0;
    // The index of the character that it stands for.
    int character = 0;
    float advance = 0;
    Vec2 offset{0};
};

std::vector<ShapedGlyph> shape(Face face, std::span<const char32_t> characters, bool evenDigits);

// 0 when there is no such icon.
unsigned iconGlyph(std::string_view name);
// The middle of an icon's square, from the pen's place, as a share of the font size with y down.
Vec2 iconCenter();

// Coverage, a byte a pixel, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    // Of the top left pixel from the pen's place, y down.
    glm::ivec2 offset{0};
    std::vector<std::uint8_t> pixels;
};

// With the pen `shift` of a pixel to the right of a pixel's edge.
Bitmap rasterize(Face face, unsigned glyph, float pixelSize, float shift);

} // namespace platform::Fonts
