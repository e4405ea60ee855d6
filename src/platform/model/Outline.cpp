/*
 * Works on lines and polygons given as lists of points: rounds them, measures them, moves them
 * sideways and cuts them into triangles. Closed and open lines share the same loops, with pointAt
 * deciding what lies beyond the ends. The sign of turn tells left from right for both the area and
 * the triangles.
 */
#include "platform/model/Outline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>
#include <numeric>

namespace platform::model {
namespace {

// A sharp corner moves at most this many times as far as the edges beside it.
constexpr float kMitreLimit = 1.8f;

// Past either end, a closed line goes round again and an open one stays at that end.
Vec3 pointAt(const Outline& points, std::ptrdiff_t index, bool closed) {
    // Signed, so that index -1 works: with four points it becomes 3 on a closed line and 0 on an
    // open one.
    const auto count = std::ssize(points);
    return points[closed ? (index + count) % count : std::clamp<std::ptrdiff_t>(index, 0, count - 1)];
}

// Twice the area of the triangle, above 0 when it turns from +x to +y.
float turn(Vec3 a, Vec3 b, Vec3 c) {
    return glm::cross(b - a, c - a).z;
}

// Equal points have no direction, and normalising their difference would divide by zero.
Vec3 sideways(Vec3 from, Vec3 to) {
    return from == to ? kZero : glm::normalize(glm::cross(kForward, to - from));
}

} // namespace

Outline curved(const Outline& points, int steps, bool closed) {
    Outline line;
    // An open line has one stretch fewer than points, and its last point is added below: three
    // points at 4 steps give 9, or 12 when closed. An open line needs at least one point.
    for (std::ptrdiff_t i = 0; i < std::ssize(points) - !closed; ++i)
        for (int step = 0; step < steps; ++step)
            line.push_back(glm::catmullRom(pointAt(points, i - 1, closed), points[i], pointAt(points, i + 1, closed),
                                           pointAt(points, i + 2, closed), float(step) / float(steps)));
    if (!closed)
        line.push_back(points.back());
    return line;
}

float signedArea(const Outline& polygon) {
    float area = 0;
    // A fan from the first corner, in which triangles that turn the other way subtract. Fewer than
    // three points give 0.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += turn(polygon[0], polygon[i - 1], polygon[i]) / 2;
    return area;
}

Outline inset(const Outline& points, float distance, bool closed) {
    Outline moved = points;
    for (std::ptrdiff_t i = 0; i < std::ssize(points); ++i) {
        const Vec3 before = sideways(pointAt(points, i - 1, closed), points[i]);
        const Vec3 after = sideways(points[i], pointAt(points, i + 1, closed));
        // The line turns straight back here, or has no length, so there is no side to move to and
        // the point stays.
        if (lengthSquared(before + after) < 1e-8f)
            continue;
        const Vec3 mitre = glm::normalize(before + after);
        // Dividing by the cosine keeps both edges at the full distance: a square corner moves 1.41
        // times as far. At an open end one side is zero, so the larger product is used.
        moved[i] += mitre * distance / std::max({glm::dot(mitre, before), glm::dot(mitre, after), 1 / kMitreLimit});
    }
    return moved;
}

// Cuts off one ear at a time, so n corners give n - 2 triangles. A square gives 3, 0, 1 and then
// 3, 1, 2.
std::vector<std::array<std::size_t, 3>> triangulate(const Outline& polygon) {
    const float sense = signedArea(polygon) < 0 ? -1 : 1;
    std::vector<std::size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);

    const auto cornersAt = [&left](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::array<std::size_t, 3> corners) {
        const Vec3 a = polygon[corners[0]], b = polygon[corners[1]], c = polygon[corners[2]];
        // An ear bends the polygon's way and has no other remaining corner in it or on its edge.
        // Points that coincide with its own corners do not count.
        return sense * turn(a, b, c) > 0 && std::ranges::none_of(left, [&](std::size_t other) {
                   const Vec3 p = polygon[other];
                   return p != a && p != b && p != c && sense * turn(a, b, p) >= 0 && sense * turn(b, c, p) >= 0 &&
                          sense * turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<std::size_t, 3>> triangles;
    while (left.size() >= 3) {
        // A polygon that crosses itself may have no ear; its last corner goes then.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornersAt(ear)))
            ++ear;
        triangles.push_back(cornersAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

} // namespace platform::model
