/*
 * Unites the bounds of a root's pieces, with the identity standing for the root's placement.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Piece.h"

namespace platform {

Bounds drawnBounds(const GameObject& root) {
    Bounds box;
    for (const Piece& piece : piecesBelow(root, Mat4(1)))
        box.include(piece.bounds());
    return box;
}

} // namespace platform
