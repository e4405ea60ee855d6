#pragma once

#include "platform/render/Gl.h"

#include <optional>

namespace platform {

class ScreenPainter;

// Where a camera draws, so that its picture comes out with smooth edges. A graphics card takes several samples in each
// pixel. That is too slow for a software rasteriser, whose picture is filtered afterwards instead.
class SmoothTarget {
public:
    // With `twoPictures`, in software, one frame's picture can be filtered while the next is drawn into the other.
    SmoothTarget(int width, int height, bool twoPictures = false);
    ~SmoothTarget();
    SmoothTarget(const SmoothTarget&) = delete;
    SmoothTarget& operator=(const SmoothTarget&) = delete;

    Viewport area() const { return plain_.area(); }
    // Draws into the other picture from now on, if there are two.
    void turn() { onOther_ = other_ && !onOther_; }
    // No later picture need be right in that part of the target, which something else will cover.
    void setHidden(Viewport part) { hidden_ = part; }
    // Whether all that could be drawn of the box lies in that part.
    bool hides(const Bounds& box, const Mat4& worldToClip) const;

    // Binds and clears the target.
    void begin(Color background) const;
    // Copies the finished picture into a framebuffer of the same size, and leaves that one bound.
    void resolve(unsigned framebuffer, ScreenPainter& painter) const;

private:
    Viewport unread() const;

    const gl::Framebuffer& picture() const { return onOther_ ? *other_ : plain_; }

    gl::Framebuffer plain_;
    // The other picture, which shares the depths of the first.
    std::optional<gl::Framebuffer> other_;
    bool onOther_ = false;
    Viewport hidden_;
    unsigned multisampled_ = 0;
    unsigned samples_[2] = {};
};

} // namespace platform
