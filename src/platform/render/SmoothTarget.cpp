#include "platform/render/SmoothTarget.h"

#include "platform/render/ScreenPainter.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

// Every OpenGL ES 3 driver has as many.
constexpr int kSamples = 4;

} // namespace

SmoothTarget::SmoothTarget(int width, int height, bool twoPictures) : plain_(width, height) {
    if (gl::inSoftware()) {
        if (twoPictures)
            other_.emplace(gl::Framebuffer::SharedDepths{plain_});
        return;
    }
    const gl::TargetScope scope;
    glGenFramebuffers(1, &multisampled_);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    glGenRenderbuffers(2, samples_);
    const auto attach = [=](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(samples_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(samples_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

SmoothTarget::~SmoothTarget() {
    glDeleteFramebuffers(1, &multisampled_);
    glDeleteRenderbuffers(2, samples_);
}

// What is hidden, and too far inside for the filter to reach.
Viewport SmoothTarget::unread() const {
    constexpr int kReach = ScreenPainter::kSmoothingReach;
    return {hidden_.x + kReach, hidden_.y + kReach, std::max(hidden_.width - 2 * kReach, 0),
            std::max(hidden_.height - 2 * kReach, 0)};
}

bool SmoothTarget::hides(const Bounds& box, const Mat4& worldToClip) const {
    const Viewport part = unread();
    const Vec2 size(area().width, area().height);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec4 clip = worldToClip * Vec4(box.corner(corner), 1);
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * size - Vec2(part.x, part.y);
        if (clip.w <= 0 || pixel.x <= 0 || pixel.y <= 0 || pixel.x >= float(part.width) ||
            pixel.y >= float(part.height))
            return false;
    }
    return true;
}

void SmoothTarget::begin(Color background) const {
    picture().bind();
    if (multisampled_)
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
    gl::clear(background);
    // Nothing is nearer than 0, so every face fails the depth test there before it is shaded.
    if (const Viewport part = unread(); part.width * part.height > 0) {
        const gl::ScissorScope scissor(part);
        const float nearest = 0;
        glClearBufferfv(GL_DEPTH, 0, &nearest);
    }
}

void SmoothTarget::resolve(unsigned framebuffer, ScreenPainter& painter) const {
    const Viewport all = area();
    const auto copy = [all](GLuint from, GLuint to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, all.width, all.height, 0, 0, all.width, all.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (multisampled_) {
        // Samples resolve only into their own format, which the window may not have.
        copy(multisampled_, picture().id());
        copy(picture().id(), framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, all.width, all.height);
    if (!multisampled_) {
        painter.drawSmoothed(picture().texture(), hidden_);
        // The filter runs while the interface is painted and its drawing sent.
        glFlush();
    }
}

} // namespace platform
