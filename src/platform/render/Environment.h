#pragma once

#include "platform/base/Color.h"

namespace platform {

enum class ShadowQuality { none, soft };

// The light and the air that are everywhere.
struct Environment {
    // The ambient light on faces that look up, sideways and down. The sky takes its colours from the first two.
    Color ambientSky = Color::hex(0x8F9CBF);
    Color ambientEquator = Color::hex(0x9A98A6);
    Color ambientGround = Color::hex(0x6B6560);
    // Between these distances from a perspective camera, things fade into the horizon.
    float fogStart = 90;
    float fogEnd = 320;
    ShadowQuality shadowQuality = ShadowQuality::soft;
};

Environment& environment();

} // namespace platform
