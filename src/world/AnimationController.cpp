/*
 * Picks an animation from movement, intoxication and sex and plays it on the object's Animator.
 * setAnimPlayer and setAnimHuman gather the traits of the avatar or of a city person into a
 * Walker, playLocomotion chooses by them, and setAnimation does the playing. A timed animation
 * locks out later requests until resetAnim ends it.
 */
#include "world/AnimationController.h"

#include "core/MyPlayer.h"
#include "data/PlayerData.h"
#include "platform/animation/Animator.h"
#include "platform/base/Text.h"
#include "world/Human.h"

namespace game {
namespace {

// From this intoxication on, a character staggers.
constexpr float kDrunk = 50;

} // namespace

struct AnimationController::Walker {
    game::sex sex;
    float intox;
    // Playback speeds.
    float drunkWalk;
    float womanWalk;
};

const char* AnimationController::idleAnimation(float intox) {
    return intox >= kDrunk ? "Animation_Drunk" : "Idle";
}

std::string AnimationController::kissAnimation(sex gender, int number) {
    return format("Animation_Kiss_{}_{}", gender == sex::male ? "Male" : "Female", number);
}

void AnimationController::onCreate() {
    animator = object().get<Animator>();
    ch_player = object().get<MyPlayer>();
    ch_human = object().get<Human>();
}

void AnimationController::setAnimation(std::string_view id, float resetTime, float speed) {
    // While a timed animation runs, other requests are dropped and not queued: a walk asked for
    // one second into a three-second kiss is not made up for later.
    if (anim_active || !animator)
        return;
    anim_active = resetTime > 0;
    animator->setSpeed(speed);
    animator->play(id);
    if (ch_player)
        ch_player->showFootsteps(id == "Animation_Run");
    if (resetTime != 0)
        callLater(resetTime, &AnimationController::resetAnim);
}

void AnimationController::resetAnim() {
    // The lock has to go first, or the call below would return at once and the old animation would
    // stay.
    anim_active = false;
    setAnimation("Idle");
}

void AnimationController::setAnimPlayer(ModeUnit mode_unit, float coef) {
    const PlayerData& player = playerData();
    playLocomotion(mode_unit, {.sex = player.sex, .intox = player.intox, .drunkWalk = 1.3f, .womanWalk = 1.5f * coef});
}

void AnimationController::setAnimHuman(ModeUnit mode_unit, float coef) {
    Human& person = *ch_human;
    playLocomotion(mode_unit, {.sex = person.sex, .intox = person.intox, .drunkWalk = 1.1f, .womanWalk = 1.3f * coef});
    if (mode_unit == ModeUnit::idle)
        person.mode = modeHuman::idle;
}

void AnimationController::playLocomotion(ModeUnit mode_unit, const Walker& walker) {
    const bool drunk = walker.intox >= kDrunk;
    switch (mode_unit) {
    case ModeUnit::none: return;
    case ModeUnit::idle: return setAnimation(idleAnimation(walker.intox));
    case ModeUnit::run: return setAnimation(drunk ? "Animation_Run_Drunk" : "Animation_Run");
    case ModeUnit::walk:
        // Drunkenness is tested before sex, so a drunk woman walks at drunkWalk and `coef` has no
        // effect on her.
        if (drunk)
            return setAnimation("Animation_Walk_Drunk", 0, walker.drunkWalk);
        if (walker.sex == sex::male)
            return setAnimation("Animation_Walk_Male");
        return setAnimation("Animation_Walk_Female", 0, walker.womanWalk);
    }
}

} // namespace game
