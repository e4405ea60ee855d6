#pragma once

#include "data/Prelude.h"
#include "platform/scene/Scenes.h"

namespace game {

// The scene "Menu": the backdrop, the two character previews and the main menu's screens.
Scenes::Steps menuSteps();

} // namespace game
