/*
 * Shows each part through the mesh of a child's renderer, which apply swaps, and passes the
 * heaviness on to the skeleton.
 */
#include "world/ModularCharacter.h"

#include "platform/animation/Skeleton.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {

void ModularCharacter::addPart(CharacterPart part, std::string name, Variants variants) {
    GameObject& child = object().addChild(std::move(name));
    child.add<SkinnedMeshRenderer>();
    // The slot must be filled before apply, which does nothing for a part without variants.
    slots_[static_cast<int>(part)] = {child, std::make_shared<const Variants>(std::move(variants))};
    apply(part, 0);
}

int ModularCharacter::variantCount(CharacterPart part) const {
    const Slot& slot = slots_[static_cast<int>(part)];
    return slot.variants ? static_cast<int>(slot.variants->size()) : 0;
}

void ModularCharacter::apply(CharacterPart part, int variant) {
    if (!has(part))
        return;
    const Slot& slot = slots_[static_cast<int>(part)];
    // The test above rules out an empty list, so the remainder is defined: with 5 variants, 7
    // gives variant 2.
    slot.object->get<SkinnedMeshRenderer>()->mesh = (*slot.variants)[std::size_t(variant) % slot.variants->size()];
}

void ModularCharacter::setHeaviness(int value) {
    object().get<Skeleton>()->setHeaviness(static_cast<float>(value));
}

} // namespace game
