#pragma once

#include "data/Enums.h"
#include "scenes/kit/Widget.h"

namespace game {

class PlaceListPanel;

// The width in which the filters and the rows have room.
inline constexpr float kPlaceListWidth = 440;

// The name of the icon that stands for such a place.
std::string_view iconOf(typeBuilds type);

// Adds the row of filters and the list under it to a column, and wires them. Returns the row template, to whose end
// the screen adds what it tells of the way there.
Widget addPlaceList(Widget column, PlaceListPanel& panel);

} // namespace game
