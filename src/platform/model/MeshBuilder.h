#pragma once

#include "platform/model/Placement.h"
#include "platform/model/Surface.h"

namespace platform::model {

// Adds a placed surface's faces to a mesh as triangles, each with its normals and the colour of its look.
void addToMesh(MeshData& mesh, const Surface& surface, std::span<const Placement> looks);

} // namespace platform::model
