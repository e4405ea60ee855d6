#pragma once

#include "data/Prelude.h"

// The models of the people. Every call makes new templates, to which the caller adds the rules' components. A model
// carries a Skeleton, an Animator and a ModularCharacter, and has a child "Fingers.R" that follows the right hand.
namespace game::People {

inline constexpr float kAvatarHeight = 1.85f;
// At scale 1: the crowd is scaled up when it is spawned.
inline constexpr float kCrowdHeight = 1.3f;
inline constexpr std::string_view kAnimationsAsset = "animations/people.anim";

// The avatar with all its sets, heads, hairstyles and accessories and a hidden "Bag", dressed as a new game begins.
GameObject& maleAvatar();
GameObject& femaleAvatar();

std::vector<Ref<GameObject>> maleCrowd();
std::vector<Ref<GameObject>> femaleCrowd();

// Lies in the hand when it is copied under "Fingers.R".
GameObject& phone();

} // namespace game::People
