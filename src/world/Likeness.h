#pragma once

#include "data/Prelude.h"

namespace game {

// A new child of `parent` that looks as the character does now and stands idle. It can be animated, and has a
// "Fingers.R", but it takes no part in the game and carries nothing. It shows even while the character is hidden.
GameObject& addLikeness(GameObject& parent, const GameObject& character, std::string name);

} // namespace game
