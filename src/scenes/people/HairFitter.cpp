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
    std::size_t hairstyle = 0;
    for (const HairFitter* part : worn) {
        strongest = std::max(strongest, part->pressure);
        if (part->hairdo)
            hairstyle = part->hairdo->number;
    }
    for (const HairFitter* part : worn) {
        MeshPtr& mesh = part->object().get<SkinnedMeshRenderer>()->mesh;
        if (part->hairdo)
            mesh = part->hairdo->meshes[static_cast<int>(strongest)];
        else if (part->beards)
            mesh = (*part->beards)[hairstyle];
    }
}

} // namespace game
