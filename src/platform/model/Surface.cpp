/*
 * Collects a shape's points and the faces that index into them. Builders add loops first, which
 * yields indices, and then pass these to the face, polygon and band methods, which all end in
 * addFace. Corner order decides which way a face looks, so mirroring and turning inside out work
 * by reversing corners. The normals and the outward check are computed from that same order.
 */
#include "platform/model/Surface.h"

#include <algorithm>

namespace platform::model {

// Returns one index for each point of the outline, even where points merge, so loops of equal
// outlines can be banded. Points closer than about 1e-6 merge, but only with the one before or the
// first, and not with other loops.
Surface::Loop Surface::addLoop(const Outline& outline) {
    constexpr float kSamePlace = 1e-12f;
    Loop loop;
    loop.reserve(outline.size());
    for (const Vec3 point : outline) {
        if (!loop.empty() && lengthSquared(point - points[loop.back()]) < kSamePlace) {
            loop.push_back(loop.back());
        } else if (!loop.empty() && lengthSquared(point - points[loop.front()]) < kSamePlace) {
            loop.push_back(loop.front());
        } else {
            loop.push_back(static_cast<std::uint32_t>(points.size()));
            points.push_back(point);
        }
    }
    return loop;
}

// Corners that repeat their neighbour are dropped: 5, 6, 9, 9 becomes the triangle 5, 6, 9. With
// fewer than three left, no face is added.
void Surface::addFace(std::span<const std::uint32_t> loop, bool reversed) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    for (std::size_t i = 0; i < loop.size(); ++i)
        if (loop[i] != loop[(i + 1) % loop.size()])
            corners.push_back(loop[i]);
    if (reversed)
        std::reverse(corners.begin() + first, corners.end());

    const auto count = static_cast<std::uint32_t>(corners.size()) - first;
    if (count >= 3)
        faces.push_back({first, count, look});
}

// The triangles index into `flat`, so `loop` must match it point for point.
void Surface::addPolygon(const Loop& loop, const Outline& flat, bool reversed) {
    for (const auto [a, b, c] : triangulate(flat))
        addFace(std::array{loop[a], loop[b], loop[c]}, reversed);
}

// The loops must be equally long. An open band leaves out the quad from the last point back to the
// first.
void Surface::addBand(const Loop& lower, const Loop& upper, bool closed) {
    for (std::size_t i = 0; i < lower.size() - !closed; ++i) {
        const std::size_t next = (i + 1) % lower.size();
        addFace(std::array{lower[i], lower[next], upper[next], upper[i]});
    }
}

void Surface::addSkin(std::span<const Outline> outlines, bool lids) {
    Loop lower = addLoop(outlines.front());
    // The first lid is reversed to look away from the loops that follow. Lids are single faces, so
    // the outer outlines must be convex.
    if (lids)
        addFace(lower, true);
    for (const Outline& outline : outlines.subspan(1)) {
        Loop upper = addLoop(outline);
        addBand(lower, upper);
        lower = std::move(upper);
    }
    if (lids)
        addFace(lower);
}

// A view into `corners`, so it does not outlast the adding of more faces.
std::span<const std::uint32_t> Surface::cornersOf(const Face& face) const {
    return std::span(corners).subspan(face.firstCorner, face.cornerCount);
}

Vec3 Surface::normalOf(const Face& face) const {
    const auto loop = cornersOf(face);
    Vec3 normal = kZero;
    // Sums a fan of triangles from the first corner. A unit square gives two cross products of
    // length 1, so 2 for an area of 1.
    for (std::size_t i = 2; i < loop.size(); ++i)
        normal += glm::cross(points[loop[i - 1]] - points[loop[0]], points[loop[i]] - points[loop[0]]);
    return normal;
}

Bounds Surface::bounds() const {
    Bounds box;
    for (const Vec3 point : points)
        box.include(point);
    return box;
}

void Surface::transform(const Mat4& matrix) {
    for (Vec3& point : points)
        point = matrix * Vec4(point, 1);
    // A mirroring matrix reverses the corner order as seen from outside, so the faces are turned
    // back.
    if (glm::determinant(matrix) < 0)
        turnInsideOut();
}

void Surface::turnInsideOut() {
    // Each face keeps its first corner, so that a mirrored one folds along the same diagonal.
    for (const Face& face : faces)
        std::reverse(corners.begin() + face.firstCorner + 1, corners.begin() + face.firstCorner + face.cornerCount);
}

void Surface::faceOutwards() {
    const Vec3 middle = bounds().center();
    float volume = 0;
    // Adds up six times the signed volume of the pyramids from the middle to each face; a cube
    // with sides of 2 gives 48. The sum decides for the whole surface, so its faces must already
    // agree with each other.
    for (const Face& face : faces)
        volume += glm::dot(normalOf(face), points[corners[face.firstCorner]] - middle);
    if (volume < 0)
        turnInsideOut();
}

} // namespace platform::model
