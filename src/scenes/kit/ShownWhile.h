#pragma once

#include "scenes/kit/Widget.h"

namespace game {

// Keeps an element shown exactly while a condition on the running game holds, and hidden while there is no avatar. It
// is for elements that no rule shows or hides. The element's parent does the watching.
Widget showWhile(Widget element, std::function<bool()> condition);
// The opposite: the element shows, with or without an avatar, except while the condition holds.
Widget hideWhile(Widget element, std::function<bool()> condition);

} // namespace game
