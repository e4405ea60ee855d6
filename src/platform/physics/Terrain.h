#pragma once

#include "platform/scene/GameObject.h"

namespace platform {

// The ground, which is level and lies at its object's height.
class Terrain final : public Component {
public:
    float height() const { return object().position().y; }
};

} // namespace platform
