#pragma once

#include "platform/scene/Scenes.h"

namespace game {

// The steps that build the scene "District_1".
platform::Scenes::Steps districtSteps();

} // namespace game
