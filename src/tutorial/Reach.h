#pragma once

#include "data/Prelude.h"

namespace game {

// A screen or a popup lies over the element.
bool isCovered(const GameObject& element);

// The topmost button within reach that closes a screen or leaves a place; null in the open street.
GameObject* findCloseButton();

} // namespace game
