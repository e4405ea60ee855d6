#pragma once

#include "data/Prelude.h"

namespace game {

// Gives an avatar the hidden child "Camera", through which the player screen shows it.
void addPortraitCamera(GameObject& avatar);

} // namespace game
