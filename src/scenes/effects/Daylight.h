#pragma once

#include "data/Prelude.h"
#include "platform/render/Gradient.h"

namespace platform {
class Light;
}

// The light of the open air. The gradients run from midnight to midnight.
namespace game::Daylight {

Gradient sunColor();
Gradient skyColor();
Gradient equatorColor();

// Makes `object` the sun, as it stands in the morning. However it is turned later, its light falls at a slant.
Light& addSun(GameObject& object);

} // namespace game::Daylight
