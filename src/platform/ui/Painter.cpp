/*
 * Turns the sprites and texts of one layout node into quads for a `DrawList`. An area is first
 * snapped to whole pixels, then paired with its colours and picture as an `Ink`, cut into pieces
 * whose coverage comes from the `MaskAtlas`, and given corners by `quad`. `submit` hands each
 * batch on with its textures, clip and bounds. All steps work in unturned pixels, and only `quad`
 * applies the node's rotation, at the very end. What lies behind is submitted first, such as a
 * shadow before its panel.
 */
#include "platform/ui/Painter.h"

#include "platform/ui/TextBlock.h"

namespace platform {
namespace {

using Shape = MaskAtlas::Shape;

constexpr float kPressedBrightness = 0.78f;
// A disabled surface loses most of its hue to this one; a disabled text only fades, so that a red warning stays red.
constexpr Color kDisabledHue{0.4f, 0.46f, 0.64f};
constexpr float kDisabledShare = 0.94f;
constexpr float kDisabledTextOpacity = 0.75f;

constexpr Color kTextShadow{0.02f, 0.04f, 0.1f, 0.6f};
// As a share of the font size.
constexpr float kTextShadowDrop = 0.045f;

// One mask of this size serves every glow, stretched to its box.
constexpr int kGlowSide = 128;
// A shape's middle of fewer pixels is not worth a quad in another batch.
constexpr float kLeastFlatArea = 48 * 48;

Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a};
}

// A stretch of pixels, and the texels that it shows.
struct Span {
    float from = 0;
    float to = 0;
    // Equal in a drawn-out middle, which repeats one line of the mask over its whole length.
    float firstTexel = 0;
    float lastTexel = 0;
};

// A mask's first half, its middle drawn out as far as is needed, and its second half.
std::array<Span, 3> slice(const MaskAtlas::Mask& mask, Rect box, int axis) {
    // The offset is negative by the mask's margin, which is the same on both sides. Take a box
    // from 100 to 400, an offset of -1 and a mask on texels 1 to 25. The halves then cover pixels
    // 99 to 111 and 389 to 401 at one texel a pixel, and texel position 13 fills the rest. If the
    // mask was not shortened, the middle span comes out with no length.
    const float from = box.min()[axis] + mask.offset[axis];
    const float to = box.max()[axis] - mask.offset[axis];
    const float first = mask.area.min()[axis];
    const float last = mask.area.max()[axis];
    const float middle = std::floor((first + last) / 2);
    const float stretchFrom = from + middle - first;
    const float stretchTo = to - (last - middle);
    return {
        {{from, stretchFrom, first, middle}, {stretchFrom, stretchTo, middle, middle}, {stretchTo, to, middle, last}}};
}

} // namespace

// The smaller scale serves for radii, borders and glyph sizes, so that they keep their proportions
// when a node is scaled unevenly.
Painter::Painter(const LayoutNode& node, MaskAtlas& atlas, DrawList& list)
    : node_(node), atlas_(atlas), list_(list), scale_(std::min(node.placement.scale.x, node.placement.scale.y)) {}

Rect Painter::pixelsOf(Rect area) const {
    const Placement& placement = node_.placement;
    // Corner and size are rounded apart, so a moving box keeps its size. One 20.3 wide stays 20
    // wide at both 10.4 and 10.6; with its edges rounded instead, it would flip between 21 and 20.
    const Vec2 corner = glm::round(placement.origin + area.min() * placement.scale);
    return Rect::between(corner, corner + glm::round(area.size() * placement.scale));
}

Color Painter::surfaceColor(Color color) const {
    if (node_.disabled) {
        // The weights add up to 1, so a grey keeps its lightness before it takes on the hue.
        const float light = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
        color = mix(color, kDisabledHue * Color{light, light, light, color.a}, kDisabledShare);
    }
    const float brightness = node_.pressed ? kPressedBrightness : 1;
    return color * Color{brightness, brightness, brightness, node_.opacity};
}

void Painter::paint(const Sprite& sprite, Rect area, Color tint, Picture picture) {
    const Ink ink{pixelsOf(area), surfaceColor(sprite.color * tint), surfaceColor(sprite.bottomColor * tint), picture};
    if (ink.box.empty() || tint.a <= 0)
        return;
    switch (sprite.kind) {
    case Sprite::Kind::none: break;
    case Sprite::Kind::panel:
    case Sprite::Kind::picture: paintPanel(sprite, ink, tint); break;
    case Sprite::Kind::icon: paintIcon(sprite.glyph, ink); break;
    case Sprite::Kind::glow:
        // With a radius of half the side this is a disc, which becomes an ellipse in a box that is
        // not square.
        const Shape glow{Shape::Part::glow, kGlowSide, kGlowSide, kGlowSide / 2};
        submit({quad(ink.box, atlas_.shape(glow).area, ink)}, true);
        break;
    }
}

void Painter::paintPanel(const Sprite& sprite, const Ink& ink, Color tint) {
    const Rect box = ink.box;
    // The cap makes a too large radius a pill: 999 on a box of 200 by 40 becomes 20.
    const float radius = std::min(std::round(sprite.radius * scale_), std::min(box.width, box.height) / 2);
    const auto shape = [&](Shape::Part part, float spread, float drop) {
        return Shape{part, int(box.width), int(box.height), radius, spread, drop};
    };
    // At least one pixel, so that a thin border does not vanish at a small scale.
    const auto wholePixels = [this](float units) { return std::max(1.0f, std::round(units * scale_)); };
    const auto plainInk = [&](Color color) { return Ink{box, surfaceColor(color * tint), surfaceColor(color * tint)}; };

    if (sprite.shadowBlur > 0)
        paintShape(shape(Shape::Part::shadow, wholePixels(sprite.shadowBlur), std::round(sprite.shadowDrop * scale_)),
                   plainInk(sprite.shadowColor));
    // Unturned, the edges fall on whole pixels and need no mask. A turned box takes the other
    // path, whose mask smooths its slanted edges.
    if (radius == 0 && !node_.placement.turned())
        submit({quad(box, {}, ink)}, false, ink.picture.texture);
    else
        paintShape(shape(Shape::Part::body, 0, 0), ink);
    if (sprite.borderWidth > 0)
        paintShape(shape(Shape::Part::border, wholePixels(sprite.borderWidth), 0), plainInk(sprite.borderColor));
}

void Painter::paintShape(Shape shape, const Ink& ink) {
    if (ink.top.a <= 0 && ink.bottom.a <= 0)
        return;
    const MaskAtlas::Mask& mask = atlas_.shape(shape);
    // The atlas had no room for it, so the shape is not drawn this time.
    if (mask.area.empty())
        return;
    const std::array<Span, 3> columns = slice(mask, ink.box, 0);
    const std::array<Span, 3> rows = slice(mask, ink.box, 1);
    std::vector<DrawList::Quad> quads;
    for (const Span& row : rows)
        for (const Span& column : columns) {
            const Rect pixels = Rect::between({column.from, row.from}, {column.to, row.to});
            const Rect texels = Rect::between({column.firstTexel, row.firstTexel}, {column.lastTexel, row.lastTexel});
            // The middle of a border or shadow has no coverage, so its quad is dropped. That of a
            // body is fully covered: a large one goes out without the mask, which lets `submit`
            // mark it opaque if its colours are.
            const bool middle = &row == &rows[1] && &column == &columns[1];
            if (pixels.empty() || (middle && shape.part != Shape::Part::body))
                continue;
            if (middle && pixels.width * pixels.height >= kLeastFlatArea)
                submit({quad(pixels, {}, ink)}, false, ink.picture.texture);
            else
                quads.push_back(quad(pixels, texels, ink));
        }
    submit(quads, true, ink.picture.texture);
}

void Painter::paintIcon(unsigned glyph, const Ink& ink) {
    const float size = std::min(ink.box.width, ink.box.height);
    const MaskAtlas::Mask& mask = atlas_.glyph(Fonts::Face::icons, glyph, size, 0);
    // Rounded to a whole pixel, so that each texel of the mask lands on one pixel and the icon
    // stays sharp.
    const Vec2 corner = glm::round(ink.box.center() - Fonts::iconCenter() * size) + mask.offset;
    submit({quad(Rect::between(corner, corner + mask.area.size()), mask.area, ink)}, true);
}

void Painter::paint(const Text& text) {
    // First, so that it lies behind all the letters. Rounding up gives a drop of at least one
    // pixel: size 20 at scale 1 gives 0.9, so 1.
    if (text.style.shadow)
        addGlyphs(text, {0, std::ceil(text.style.size * scale_ * kTextShadowDrop)}, kTextShadow);
    addGlyphs(text, {0, 0}, std::nullopt);
}

void Painter::addGlyphs(const Text& text, Vec2 shift, std::optional<Color> color) {
    const float opacity = node_.opacity * (node_.disabled ? kDisabledTextOpacity : 1);
    // From a whole pixel, so that the letters of a moving text keep their shapes.
    const Vec2 origin = pixelsOf(node_.inner()).min() + shift;
    std::vector<DrawList::Quad> quads;
    for (const TextBlock::Glyph& glyph : text.block().setIn(node_.inner().size()).glyphs) {
        // Spaces and control characters have no ink. A negative `revealed` shows everything, while
        // 3 shows characters 0 to 2.
        if (glyph.code <= ' ' || (text.revealed >= 0 && glyph.character >= text.revealed))
            continue;
        const Vec2 pen = origin + glyph.position * node_.placement.scale;
        // The fraction of the pen's x is drawn into the mask and the corner takes the whole part,
        // so it must not be added twice: at 41.6 the mask is made for 0.5 and placed from 41.
        // Heights have no such steps and are rounded.
        const MaskAtlas::Mask& mask = atlas_.glyph(glyph.face, glyph.index, glyph.size * scale_, glm::fract(pen.x));
        const Vec2 corner = Vec2(std::floor(pen.x), std::round(pen.y)) + mask.offset;
        const Rect pixels = Rect::between(corner, corner + mask.area.size());
        const Color ink = color.value_or(glyph.color) * Color{1, 1, 1, opacity};
        if (!pixels.empty())
            quads.push_back(quad(pixels, mask.area, {pixels, ink, ink}));
    }
    submit(quads, true);
}

DrawList::Quad Painter::quad(Rect pixels, Rect texels, const Ink& ink) const {
    const Placement& placement = node_.placement;
    const auto corner = [&](Vec2 which) -> DrawList::Corner {
        const Vec2 point = pixels.min() + which * pixels.size();
        // Measured against the whole ink box, not this quad, so that a gradient or picture runs on
        // unbroken across the pieces of a shape. The clamp is for the margins of masks, which
        // reach outside the box and take the colour of its edge.
        const Vec2 share = glm::clamp((point - ink.box.min()) / ink.box.size(), 0.0f, 1.0f);
        return {placement.turned() ? placement.origin + placement.turn(point - placement.origin) : point,
                Color32::from(mix(premultiplied(ink.top), premultiplied(ink.bottom), share.y)),
                (texels.min() + which * texels.size()) / float(MaskAtlas::kSide),
                ink.picture.part.min() +
                    Vec2(share.x, ink.picture.bottomRowFirst ? 1 - share.y : share.y) * ink.picture.part.size()};
    };
    return {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})};
}

void Painter::submit(const std::vector<DrawList::Quad>& quads, bool masked, const gl::Texture* picture) {
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // Opaque only without a mask or picture and with full alpha at every corner, as either texture
    // may let through what lies behind.
    bool opaque = !masked && !picture;
    for (const DrawList::Quad& each : quads)
        for (const DrawList::Corner& corner : each) {
            opaque &= corner.color.a == 255;
            // The corners are already turned, so the bounds enclose the rotated quads.
            min = glm::min(min, corner.position);
            max = glm::max(max, corner.position);
        }
    // Without quads the bounds are still inside out, so nothing may be added.
    if (!quads.empty())
        list_.add({masked ? &atlas_.texture() : nullptr, picture, node_.clip, opaque}, Rect::between(min, max), quads);
}

} // namespace platform
