#pragma once

#include "platform/render/MeshRenderer.h"

namespace platform {

class Skeleton;

// What one renderer shows, and where.
struct Piece {
    MeshPtr mesh;
    Mat4 matrix{1};
    Material material;
    // Set for a part of a character.
    Skeleton* skeleton = nullptr;

    Bounds bounds() const { return mesh->bounds().empty() ? Bounds{} : mesh->bounds().transformed(matrix); }
    bool operator==(const Piece&) const = default;
};

// Those of the enabled renderers on `root` and on the active objects below it, placed as if the world matrix of `root`
// were `placement`.
std::vector<Piece> piecesBelow(const GameObject& root, const Mat4& placement);

} // namespace platform
