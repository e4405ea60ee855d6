#pragma once

#include "platform/render/Gl.h"

namespace platform {

class ScreenPainter;

// Where a camera draws, so that its picture comes out with smooth edges. A graphics card takes several samples in each
// pixel. That is too slow for a software rasteriser, whose picture is filtered afterwards instead.
class SmoothTarget {
public:
    SmoothTarget(int width, int height);
    ~SmoothTarget();
    SmoothTarget(const SmoothTarget&) = delete;
    SmoothTarget& operator=(const SmoothTarget&) = delete;

    Viewport area() const { return plain_.area(); }
    void bind() const;
    // Copies the finished picture into a framebuffer of the same size, and leaves that one bound.
    void resolve(unsigned framebuffer, const ScreenPainter& painter) const;

private:
    gl::Framebuffer plain_;
    unsigned multisampled_ = 0;
    unsigned samples_[2] = {};
};

} // namespace platform
