/*
 * Builds a lookalike of a character from a skeleton on the same rig, an animator with the same
 * clips and copies of the renderers in use. addParts walks the character's tree and hangs each
 * copy directly under the likeness.
 */
#include "world/Likeness.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"

namespace game {
namespace {

// An inactive child is skipped with everything below it. The copies are switched on even where the
// source's renderer is off.
void addParts(GameObject& likeness, const GameObject& source) {
    if (const auto* part = source.get<SkinnedMeshRenderer>(); part && part->mesh)
        likeness.addChild(source.name()).add<SkinnedMeshRenderer>(*part).setEnabled(true);
    for (const GameObject* child : source.childView())
        if (child->activeSelf() && child->name() != "Bag")
            addParts(likeness, *child);
}

} // namespace

GameObject& addLikeness(GameObject& parent, const GameObject& character, std::string name) {
    GameObject& likeness = parent.addChild(std::move(name));
    // The character needs a Skeleton and an Animator of its own, as both are read without a test.
    const Skeleton& original = *character.get<Skeleton>();
    Skeleton& skeleton = likeness.add<Skeleton>(original.sharedRig());
    skeleton.setHeaviness(original.heaviness());
    skeleton.addBoneObject("Fingers.R");
    likeness.add<Animator>(character.get<Animator>()->clips());
    addParts(likeness, character);
    return likeness;
}

} // namespace game
