#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Piece.h"

namespace platform {

// Pieces merged into one mesh on the graphics card, with their matrices and materials worked in.
class GpuMesh {
public:
    GpuMesh(std::span<const Piece> pieces, bool skinned);

    bool hasSeeThroughFaces() const { return solidCount_ < indexCount_; }
    void drawSolid() const { geometry_.draw(0, solidCount_); }
    void drawSeeThrough() const { geometry_.draw(solidCount_, indexCount_ - solidCount_); }
    void drawAll() const { geometry_.draw(0, indexCount_); }

private:
    gl::Geometry geometry_;
    // The indices of the solid faces come first.
    int solidCount_ = 0;
    int indexCount_ = 0;
};

// A mesh about to be drawn.
struct DrawItem {
    const GpuMesh* mesh = nullptr;
    Mat4 matrix{1};
    // In the world.
    Bounds bounds;
    Material material;
    Skeleton* skeleton = nullptr;
    bool castShadows = true;
    bool receiveShadows = true;
    bool fadesWhenInTheWay = false;
};

// Gives the program in use the item's matrix and, for a character, its pose.
void setPlacement(const gl::Program& program, const DrawItem& item);

// The start of a vertex shader for these meshes. Its `place(position, normal)` gives both in the world; `SKINNED` is
// defined for characters.
extern const char* const kMeshVertexInput;

} // namespace platform
