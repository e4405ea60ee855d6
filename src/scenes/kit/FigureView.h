#pragma once

#include "scenes/kit/Widget.h"

namespace game {

// A model well for one of the city's people, who goes under its descendant "Point" and faces the player. It shows that
// share of the figure's height, from the top down.
Widget addFigureView(Widget parent, float share);

} // namespace game
