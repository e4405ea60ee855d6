#pragma once

#include "data/Prelude.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace game {

// Turns the sky's clouds slowly about the city.
class RotateSky final : public Component {
public:
    // Degrees a second.
    float RotateSpeed = 0;

    void onUpdate() override { object().rotate(kUp * (RotateSpeed * Time::kFrameSeconds)); }
};

} // namespace game
