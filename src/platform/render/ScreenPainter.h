#pragma once

#include "platform/render/Gl.h"
#include "platform/render/Lighting.h"

namespace platform {

// The passes that cover all of the current target.
class ScreenPainter {
public:
    // In pixels: how far to the sides `drawSmoothed` looks.
    static constexpr int kSmoothingReach = 2;

    ScreenPainter();

    // Wherever nothing has been drawn yet.
    void drawSky(const Mat4& worldToClip, Vec3 eye, const Lighting& lighting) const;
    // Copies a picture of the target's size, but for `hole`, smoothing its jagged edges.
    void drawSmoothed(const gl::Texture& picture, Viewport hole);

private:
    gl::Geometry triangle_;
    gl::Geometry frame_;
    gl::Program sky_;
    gl::Program smooth_;
};

} // namespace platform
