#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Piece.h"

#include <optional>

namespace platform {

// Pieces merged into one mesh on the graphics card, with their matrices and materials worked in.
class GpuMesh {
public:
    GpuMesh(std::span<const Piece> pieces, bool skinned);

    bool hasSeeThroughFaces() const { return solidCount_ < indexCount_; }
    // Whether they all glow, so that neither shadows nor lamps show on them.
    bool seeThroughFacesGlow() const { return seeThroughFacesGlow_; }
    // For an eye at that place in the mesh's own space, many faces that look away from it are not even sent.
    void drawSolid(std::optional<Vec3> eye) const;
    void drawSeeThrough() const { geometry_.draw(solidCount_, indexCount_ - solidCount_); }
    void drawAll() const { geometry_.draw(0, indexCount_); }
    int solidTriangles() const { return solidCount_ / 3; }

private:
    // A run of solid faces that all look the same way. None can be seen from behind the rearmost.
    struct Side {
        int first = 0;
        int end = 0;
        Vec3 normal = kZero;
        float rearmost = 1e30f;
    };

    void sortFaces(MeshData& data);

    gl::Geometry geometry_;
    std::vector<Side> sides_;
    // The indices of the solid faces come first.
    int solidCount_ = 0;
    int indexCount_ = 0;
    bool seeThroughFacesGlow_ = false;
};

// A mesh about to be drawn.
struct DrawItem {
    const GpuMesh* mesh = nullptr;
    // Drawn in its place into the sun's depths, if set.
    const GpuMesh* caster = nullptr;
    Mat4 matrix{1};
    // In the world.
    Bounds bounds;
    Material material;
    Skeleton* skeleton = nullptr;
    bool castShadows = true;
    bool receiveShadows = true;
    bool fadesWhenInTheWay = false;

    // For an eye at that place in the world.
    void drawSolid(Vec3 eye) const;
    // Into the depths seen from that place.
    void drawShadow(Vec3 eye) const;

private:
    std::optional<Vec3> eyeInMesh(Vec3 eye) const;
};

// Gives the program in use the item's matrix and, for a character, its pose.
void setPlacement(const gl::Program& program, const DrawItem& item);

// The start of a vertex shader for these meshes. Its `place(position, normal)` gives both in the world; `SKINNED` is
// defined for characters.
extern const char* const kMeshVertexInput;

} // namespace platform
