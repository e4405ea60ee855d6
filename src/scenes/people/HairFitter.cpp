/*
 * Fits the parts worn under one Skeleton to each other: a first pass over the active parts finds
 * the strongest pressure and the hair colour, a second swaps their meshes to match.
 */
#include "scenes/people/HairFitter.h"

#include "platform/animation/Skeleton.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace game {

void HairFitter::refit() const {
    const Skeleton* skeleton = object().getInParents<Skeleton>();
    if (!skeleton || !skeleton->object().activeInHierarchy())
        return;
    std::vector<HairFitter*> worn = skeleton->object().getAllInChildren<HairFitter>();
    std::erase_if(worn, [](const HairFitter* part) { return !part->object().activeSelf(); });

    Pressure strongest = Pressure::none;
    std::optional<Color> hair;
    for (const HairFitter* part : worn) {
        // Relies on Pressure running from weakest to strongest: a headband and a hat give hat, so
        // meshes[2].
        strongest = std::max(strongest, part->pressure);
        if (part->hairdo)
            hair = part->hairdo->color;
    }
    for (HairFitter* part : worn) {
        MeshPtr& mesh = part->object().get<SkinnedMeshRenderer>()->mesh;
        // dyed_ keeps the last colour, so dye runs only when the colour changes.
        if (part->hairdo)
            mesh = part->hairdo->meshes[static_cast<int>(strongest)];
        else if (part->dye && hair && std::exchange(part->dyed_, hair) != hair)
            mesh = part->dye(*hair);
    }
}

} // namespace game
