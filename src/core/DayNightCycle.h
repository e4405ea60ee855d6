#pragma once

#include "data/Prelude.h"
#include "platform/render/Gradient.h"
#include "platform/scene/Component.h"

namespace platform {
class Light;
}

namespace game {

// Turns the sun and tints the sunlight and the ambient light by the game clock.
class DayNightCycle final : public Component {
public:
    Ref<Light> sun;
    // From midnight to midnight.
    Gradient sunColor;
    Gradient equatorColor;
    Gradient skyColor;

    void onLateUpdate() override;

private:
    void updateSunRotation(float shareOfDay);
    void updateLighting(float shareOfDay);
};

} // namespace game
