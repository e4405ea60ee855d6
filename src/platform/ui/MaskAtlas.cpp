/*
 * Computes 8-bit coverage masks for glyphs and rounded shapes and packs them into one texture, in
 * rows called shelves. A request is first reduced to a key: a known key is a map look-up, a new
 * one is rasterized and handed to `store`. Returned references hold until `clear`, which empties
 * the maps. A mask that found no room stays in its map as empty, so it is not tried again before
 * then.
 */
#include "platform/ui/MaskAtlas.h"

namespace platform {
namespace {

using Shape = MaskAtlas::Shape;

// Glyphs are made in steps of a quarter pixel, in size and in place.
constexpr float kGlyphSteps = 4;
constexpr int kShelfStep = 8;

// Negative inside the shape.
float distanceTo(const Shape& shape, Vec2 point) {
    const Vec2 half = Vec2(shape.width, shape.height) / 2.0f;
    const Vec2 past = glm::abs(point - half) - half + shape.radius;
    return glm::length(glm::max(past, Vec2(0))) + std::min(std::max(past.x, past.y), 0.0f) - shape.radius;
}

// Coverage ramps over one pixel around the edge: a pixel centre right on it gets 0.5, one half a
// pixel inside gets 1.
float inside(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float coverage(const Shape& shape, Vec2 point) {
    const float distance = distanceTo(shape, point);
    switch (shape.part) {
    case Shape::Part::body: return inside(distance);
    case Shape::Part::border: return inside(distance) - inside(distance + shape.spread);
    case Shape::Part::shadow: {
        const float soft =
            glm::smoothstep(-shape.spread, shape.spread, -distanceTo(shape, point - Vec2(0, shape.drop)));
        // None of it lies under the shape, which may be see-through.
        return soft * (1 - inside(distance + 0.5f));
    }
    case Shape::Part::glow: return glm::smoothstep(0.0f, shape.radius, -distance);
    }
    return 0;
}

Fonts::Bitmap rasterize(const Shape& shape) {
    // One pixel for the soft edge, and for a shadow also what it spreads and drops: a blur of 6
    // and a drop of 2 give 9 on each side.
    const int reach = 1 + (shape.part == Shape::Part::shadow ? int(std::ceil(shape.spread + shape.drop)) : 0);
    Fonts::Bitmap bitmap{shape.width + 2 * reach, shape.height + 2 * reach, {-reach, -reach}};
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            bitmap.pixels.push_back(std::uint8_t(255 * coverage(shape, Vec2(x - reach, y - reach) + 0.5f) + 0.5f));
    return bitmap;
}

} // namespace

MaskAtlas::MaskAtlas() : texture_(kSide, kSide, gl::Texture::red) {}

const MaskAtlas::Mask& MaskAtlas::glyph(Fonts::Face face, unsigned index, float pixelSize, float shift) {
    const auto size = std::uint64_t(std::lround(pixelSize * kGlyphSteps));
    const auto place = std::uint64_t(shift * kGlyphSteps);
    // The parts keep to their own bits only while `index` is below 65536 and `shift` lies in [0,
    // 1). A size of 13.1 and a shift of 0.6 become 52 and 2, and are drawn as 13 and 0.5.
    const auto [entry, isNew] = glyphs_.try_emplace(size << 32 | place << 24 | std::uint64_t(face) << 16 | index);
    if (isNew)
        entry->second = store(Fonts::rasterize(face, index, size / kGlyphSteps, place / kGlyphSteps));
    return entry->second;
}

const MaskAtlas::Mask& MaskAtlas::shape(Shape shape) {
    // Larger shapes shrink before the look-up and so share a mask: a body of radius 10 takes at
    // most 22 pixels each way, be it 300 or 900 wide.
    const int enough = 2 * int(std::ceil(std::max(shape.radius, shape.spread) + shape.drop)) + 2;
    shape.width = std::min(shape.width, enough);
    shape.height = std::min(shape.height, enough);
    const auto [entry, isNew] = shapes_.try_emplace(shape);
    if (isNew)
        entry->second = store(rasterize(shape));
    return entry->second;
}

void MaskAtlas::clear() {
    shelves_.clear();
    glyphs_.clear();
    shapes_.clear();
    overflowed_ = false;
}

MaskAtlas::Mask MaskAtlas::store(const Fonts::Bitmap& bitmap) {
    // A clear frame keeps neighbours out of the smooth filter.
    const int width = bitmap.width + 2;
    const int height = bitmap.height + 2;
    // Neither case sets `overflowed_`, as `clear` would change nothing for it.
    if (bitmap.pixels.empty() || std::max(width, height) > kSide)
        return {};
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& open) { return open.height == shelfHeight && open.used + width <= kSide; });
    if (shelf == shelves_.end()) {
        // New shelves go at the end of the list, so the last one is also the lowest.
        const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (top + shelfHeight > kSide) {
            overflowed_ = true;
            return {};
        }
        shelf = shelves_.insert(shelf, {top, shelfHeight});
    }

    std::vector<std::uint8_t> framed(width * height);
    for (int y = 0; y < bitmap.height; ++y)
        std::copy_n(&bitmap.pixels[y * bitmap.width], bitmap.width, &framed[(y + 1) * width + 1]);
    const int left = std::exchange(shelf->used, shelf->used + width);
    texture_.update({left, shelf->top, width, height}, framed.data());
    return {{float(left + 1), float(shelf->top + 1), float(bitmap.width), float(bitmap.height)}, bitmap.offset};
}

} // namespace platform
