#pragma once

#include "platform/base/Math.h"

#include <array>
#include <vector>

// Lines through points, and the polygons that they enclose. Flat ones lie in the xy plane.
namespace platform::model {

using Outline = std::vector<Vec3>;

// A round line through the same points, with `steps` steps from each to the next.
Outline curved(const Outline& points, int steps, bool closed);

// Above 0 when the polygon turns from +x to +y, and so faces +z.
float signedArea(const Outline& polygon);

// The line, moved sideways: into a polygon that faces +z.
Outline inset(const Outline& points, float distance, bool closed);

// The corners of triangles that fill a simple polygon, turning the way it does.
std::vector<std::array<std::size_t, 3>> triangulate(const Outline& polygon);

} // namespace platform::model
