#pragma once

#include "data/Enums.h"
#include "data/Prelude.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Animator;
}

namespace game {

class Human;
class MyPlayer;

// Turns the way a character moves into one of its animations, with drunk and female variants. It sits on the avatar and
// on every person of the city.
class AnimationController final : public Component {
public:
    // The names of the animations: standing still at that intoxication, and the first or second kind of kiss.
    static const char* idleAnimation(float intox);
    static std::string kissAnimation(sex gender, int number);

    // With a `resetTime`, the animation holds for that many seconds and then gives way to idling.
    void setAnimation(std::string_view id, float resetTime = 0, float speed = 1);
    void resetAnim();

    // `coef` scales the pace of a woman's walk.
    void setAnimPlayer(ModeUnit mode_unit, float coef = 1);
    void setAnimHuman(ModeUnit mode_unit, float coef = 1);

    void onCreate() override;

private:
    struct Walker;

    void playLocomotion(ModeUnit mode_unit, const Walker& walker);

    Ref<Animator> animator;
    // The character is one or the other.
    Ref<MyPlayer> ch_player;
    Ref<Human> ch_human;
    bool anim_active = false;
};

} // namespace game
