#pragma once

#include "data/Enums.h"
#include "platform/base/Color.h"

namespace game {

// The colour in which the town's plan shows a kind of building.
platform::Color mapColorOf(typeBuilds type);

} // namespace game
