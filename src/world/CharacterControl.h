#pragma once

#include "data/Prelude.h"
#include "platform/scene/GameObject.h"

namespace game {

class AnimationController;

// Moves the avatar as the joystick says, relative to the main camera, and chooses between standing, walking and
// running.
class CharacterControl final : public Component {
public:
    // Plays an animation by its name.
    void setAnimation(const std::string& id);

    // Where a push of the joystick takes the avatar, at a speed of 1.
    static Vec3 motionFor(Vec2 input);

    void onCreate() override;
    void onUpdate() override;

private:
    void move(Vec2 input);
    void keepOnGround();

    Ref<AnimationController> animationController;
};

} // namespace game
