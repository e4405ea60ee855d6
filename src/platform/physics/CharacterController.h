#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Tracked.h"

#include <vector>

namespace platform {

class BoxCollider;

// An upright capsule that stands on its object's position, slides along colliders and sets off triggers.
//
// To place the character rather than walk it, disable the controller, move the object and enable it again. The
// triggers that it stood in then report no exit, and those that it lands in report an entry at the next physics step
// in which `reportsTriggers` is set.
class CharacterController final : public Tracked<CharacterController> {
public:
    float radius = 0.4f;
    float height = 1.8f;
    // While this is off, entries and exits wait.
    bool reportsTriggers = true;

    // Moves as far as the colliders let it. There is no gravity.
    void move(Vec3 motion);

    void onDisable() override;
    // Called by the physics step.
    void reportTriggers();
    // Takes the triggers that it stands in now for entered, so that they report no entry.
    void settleInTriggers();

private:
    std::vector<Ref<BoxCollider>> overlappedTriggers() const;

    std::vector<Ref<BoxCollider>> triggersEntered_;
};

} // namespace platform
