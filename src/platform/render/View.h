#pragma once

#include "platform/base/Math.h"

namespace platform {

// Stands in for infinity.
inline constexpr float kFarAway = 1e6f;

// A rectangle of pixels, counted from the bottom left corner.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    float aspect() const { return float(width) / float(height); }
    bool operator==(const Viewport&) const = default;
};

// How space is flattened into a picture.
struct Lens {
    bool orthographic = false;
    // From the bottom of the picture to its top, in degrees.
    float fieldOfView = 40;
    // Half the height of an orthographic picture, in world units.
    float orthographicSize = 5;
    float nearPlane = 0.3f;
    float farPlane = 400;
    // Slides the picture without turning it: at (1, 0), what lies straight ahead shows on the right edge.
    Vec2 shift{0};

    Mat4 projection(float aspect) const;
};

// An eye in space, looking along its own z axis.
struct View {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Lens lens;

    // The view from that direction in which `bounds` just fills a picture of that aspect.
    static View framing(const Bounds& bounds, Quat rotation, float aspect, float fieldOfView = 25);

    Mat4 worldToClip(float aspect) const;
    // Where the lines of sight meet: far behind `position` in an orthographic view.
    Vec3 eye() const;
};

} // namespace platform
