#pragma once

#include "platform/base/Color.h"
#include "platform/render/View.h"

#include <array>

namespace platform {

// The light of one picture, as the shaders take it.
struct Lighting {
    static constexpr int kMaxLamps = 4;

    // From the running lights and the environment. The lamps are those nearest to `centre`.
    static Lighting ofWorld(const View& view, Vec3 centre);
    // The same for every model, from over the viewer's left shoulder.
    static Lighting ofStudio(const View& view);

    Vec3 sky = kZero;
    Vec3 equator = kZero;
    Vec3 ground = kZero;
    Vec3 sun = kZero;
    Vec3 sunDirection = -kUp;
    bool sunCastsShadows = false;

    // The colours of the sky itself. The fog has that of the horizon.
    Vec3 zenith = kZero;
    Vec3 horizon = kZero;
    // The distance at which the fog begins, and how much thicker it gets with each unit.
    Vec2 fog{0};

    int lampCount = 0;
    // The most that all lamps together may add, so that they do not bleach what the sky and the sun still light.
    float lampLimit = 1;
    // The position, and one over the square of the range.
    std::array<Vec4, kMaxLamps> lampPlaces{};
    std::array<Vec4, kMaxLamps> lampColors{};
};

inline Vec3 rgb(Color color) {
    return {color.r, color.g, color.b};
}

} // namespace platform
