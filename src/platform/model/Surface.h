#pragma once

#include "platform/model/Outline.h"

#include <cstdint>
#include <span>

namespace platform::model {

// One shape as convex faces that share their points, before it is placed, coloured and given normals.
//
// Most shapes are a skin over loops of points. It faces outwards when each loop turns from +z to +x and the next one
// lies above it.
struct Surface {
    using Loop = std::vector<std::uint32_t>;

    struct Face {
        std::uint32_t firstCorner = 0;
        std::uint32_t cornerCount = 0;
        // Which of the shape's looks it has: a loft has one for each ring.
        std::uint32_t look = 0;
    };

    std::vector<Vec3> points;
    std::vector<std::uint32_t> corners;
    std::vector<Face> faces;
    // The look of the faces added from now on.
    std::uint32_t look = 0;

    // Neighbours at the same place become one point.
    Loop addLoop(const Outline& outline);
    void addFace(std::span<const std::uint32_t> loop, bool reversed = false);
    // A face that need not be convex; `flat` is its outline in the xy plane.
    void addPolygon(const Loop& loop, const Outline& flat, bool reversed);
    void addBand(const Loop& lower, const Loop& upper, bool closed = true);
    // Bands between the outlines, and a lid on each end if asked.
    void addSkin(std::span<const Outline> outlines, bool lids);

    std::span<const std::uint32_t> cornersOf(const Face& face) const;
    // Twice as long as the face is large.
    Vec3 normalOf(const Face& face) const;
    Bounds bounds() const;

    void transform(const Mat4& matrix);
    void turnInsideOut();
    // For a skin whose loops may have come in either order.
    void faceOutwards();
};

} // namespace platform::model
