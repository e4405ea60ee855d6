#pragma once

#include "platform/render/Gl.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Geometry.h"

#include <map>

namespace platform {

// One texture that holds the coverage of every glyph and every rounded shape in use, each made at the very size at
// which it shows. So edges are exact, and drawing them is one look-up a pixel.
class MaskAtlas {
public:
    static constexpr int kSide = 2048;

    struct Mask {
        // In texels.
        Rect area;
        // Of its top left corner from the pen's place, or from the shape's top left corner.
        Vec2 offset{0};
    };

    // A rounded rectangle, in pixels.
    struct Shape {
        enum class Part { body, border, shadow, glow };

        Part part = Part::body;
        int width = 0;
        int height = 0;
        float radius = 0;
        // The border's width, or the shadow's blur.
        float spread = 0;
        float drop = 0;

        auto operator<=>(const Shape&) const = default;
    };

    MaskAtlas();

    const Mask& glyph(Fonts::Face face, unsigned index, float pixelSize, float shift);
    // The mask of a large shape is smaller than the shape: its middle row and column stand for all that is left out.
    const Mask& shape(Shape shape);

    // A mask found no room and came out empty. `clear` then makes room, and voids every mask.
    bool overflowed() const { return overflowed_; }
    void clear();
    const gl::Texture& texture() const { return texture_; }

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Mask store(const Fonts::Bitmap& bitmap);

    gl::Texture texture_;
    std::vector<Shelf> shelves_;
    std::unordered_map<std::uint64_t, Mask> glyphs_;
    std::map<Shape, Mask> shapes_;
    bool overflowed_ = false;
};

} // namespace platform
