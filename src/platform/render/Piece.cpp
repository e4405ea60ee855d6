/*
 * Walks a tree of objects depth first and lists a piece for each enabled renderer that has a mesh.
 * Matrices multiply on the way down, while the nearest skeleton at or above an object is handed
 * along to its skinned parts.
 */
#include "platform/render/Piece.h"

#include "platform/animation/Skeleton.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// `body` carries the skeleton above the object, if there is one, and that skeleton's place.
void gather(const GameObject& object, const Mat4& matrix, Piece body, std::vector<Piece>& pieces) {
    // Must come before the children are visited, as their local matrices are read then.
    if (Skeleton* skeleton = object.get<Skeleton>()) {
        // Posing also places whatever the bones carry.
        skeleton->pose();
        body = {.matrix = matrix, .skeleton = skeleton};
    }
    for (const auto& component : object.components()) {
        if (!component->enabled())
            continue;
        if (const auto* rigid = dynamic_cast<const MeshRenderer*>(component.get()); rigid && rigid->mesh)
            pieces.push_back({rigid->mesh, matrix, rigid->material});
        // A skinned part takes the skeleton's place, not its own; without a skeleton it is placed
        // like a rigid one.
        if (const auto* part = dynamic_cast<const SkinnedMeshRenderer*>(component.get()); part && part->mesh)
            pieces.push_back({part->mesh, body.skeleton ? body.matrix : matrix, part->material, body.skeleton});
    }
    // Only children are tested, so an inactive root is still gathered.
    for (const GameObject* child : object.childView())
        if (child->activeSelf())
            gather(*child, matrix * child->localMatrix(), body, pieces);
}

} // namespace

std::vector<Piece> piecesBelow(const GameObject& root, const Mat4& placement) {
    std::vector<Piece> pieces;
    gather(root, placement, {}, pieces);
    return pieces;
}

} // namespace platform
