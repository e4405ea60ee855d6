#pragma once

#include "platform/ui/DrawList.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MaskAtlas.h"
#include "platform/ui/Sprite.h"

namespace platform {

// Turns the sprites and the text of one node into quads. Rectangles are in the node's own units, from its top left.
class Painter {
public:
    struct Picture {
        const gl::Texture* texture = nullptr;
        bool bottomRowFirst = false;
        // The part of the texture that it shows, as shares of its size.
        Rect part{0, 0, 1, 1};
    };

    Painter(const LayoutNode& node, MaskAtlas& atlas, DrawList& list);

    // `picture` is what a sprite of that kind shows.
    void paint(const Sprite& sprite, Rect area, Color tint, Picture picture);
    void paint(const Sprite& sprite, Rect area) { paint(sprite, area, {}, {}); }
    void paint(const Text& text);

    // The whole pixels that an area covers, before the node is turned.
    Rect pixelsOf(Rect area) const;

private:
    // What colours the quads in a box of pixels.
    struct Ink {
        Rect box;
        Color top;
        Color bottom;
        Picture picture;
    };

    void paintPanel(const Sprite& sprite, const Ink& ink, Color tint);
    void paintShape(MaskAtlas::Shape shape, const Ink& ink);
    void paintIcon(unsigned glyph, const Ink& ink);
    void addGlyphs(const Text& text, Vec2 shift, std::optional<Color> color);

    Color surfaceColor(Color color) const;
    DrawList::Quad quad(Rect pixels, Rect texels, const Ink& ink) const;
    void submit(const std::vector<DrawList::Quad>& quads, bool masked, const gl::Texture* picture = nullptr);

    const LayoutNode& node_;
    MaskAtlas& atlas_;
    DrawList& list_;
    // Pixels to a unit, for what must not be stretched.
    float scale_;
};

} // namespace platform
