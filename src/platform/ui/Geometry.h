#pragma once

#include "platform/base/Math.h"

namespace platform {

// A rectangle by its least corner and its size. On the screen it is in pixels from the top left, y down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    bool overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    Rect intersection(const Rect& other) const {
        return between(glm::max(min(), other.min()), glm::min(max(), other.max()));
    }
    Rect grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    bool operator==(const Rect&) const = default;
};

// Room left free along the four sides of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float sides, float topAndBottom) : Insets(sides, topAndBottom, sides, topAndBottom) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}
};

// Where something lies in more room than it needs. The start is the left, or the top.
enum class Align { start, center, end };

// How much of the spare room lies before it.
constexpr float shareOf(Align align) {
    return align == Align::start ? 0 : align == Align::center ? 0.5f : 1;
}

enum class Axis { horizontal, vertical };

} // namespace platform
