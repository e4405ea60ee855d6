#pragma once

#include "data/Prelude.h"
#include "platform/scene/GameObject.h"

#include <optional>

namespace platform {
class NavAgent;
}

namespace game {

class AnimationController;
class Human;

// Lets a person of the street crowd wander from one of the district's walk points to another. Anybody else (a person in
// a conversation, a contact, a copy shown in a list) stands where they are put, and keeps their pose.
class Npc_AI final : public Component {
public:
    // A place on a walkway, by chance, near one of the children of `walkPoints`.
    static Vec3 pickPlace(const GameObject& walkPoints);

    void onCreate() override;
    void onUpdate() override;

private:
    bool inTheCrowd() const;
    void decide();

    Ref<Human> human;
    Ref<AnimationController> animationController;
    Ref<NavAgent> agent;
    std::optional<Vec3> walkPoint;
    double nextTime = 0;
};

} // namespace game
