#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

// Once a second, switches off the people and, at night, the street lights that are far from the main camera.
class VisibilityManager final : public Component {
public:
    static constexpr float kLightsReach = 25;

    void onUpdate() override;

private:
    double nextTime = 0;
};

} // namespace game
