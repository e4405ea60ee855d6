#pragma once

#include "scenes/kit/Widget.h"

namespace game {

class BuildObject;

// A window on what a map camera draws, as close as still shows `ground` (its width and depth in metres). Over it lie
// the avatar and a dotted way to the door of the building that `destination` gives, if any. It belongs on a panel.
Widget addMap(Widget parent, GameObject& camera, Vec2 ground, std::function<Ref<BuildObject>()> destination);

} // namespace game
