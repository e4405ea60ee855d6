#pragma once

#include "data/Prelude.h"

namespace game {

class GameUI;
class SceneControl;

// Builds the HUD with every screen and popup as a new child of `parent`, and returns its `GameUI`. It sets the hub's
// `gameUI` and `managerJoystick` and the tutorial's `buttonTask`, so the hub's other managers, cameras and points must
// be wired first.
GameUI& buildHud(GameObject& parent, SceneControl& hub);

} // namespace game
