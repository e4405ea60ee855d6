#pragma once

#include "scenes/kit/Widget.h"

namespace game {

// The pause menu, hidden, covering `parent`. It carries the `Panel_PauseMenu`.
Widget addPauseMenu(Widget parent);

} // namespace game
