#include "platform/render/SmoothTarget.h"

#include "platform/render/ScreenPainter.h"

#include <GLES3/gl3.h>

namespace platform {
namespace {

// Every OpenGL ES 3 driver has as many.
constexpr int kSamples = 4;

} // namespace

SmoothTarget::SmoothTarget(int width, int height) : plain_(width, height) {
    if (gl::inSoftware())
        return;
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

void SmoothTarget::bind() const {
    plain_.bind();
    if (multisampled_)
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_);
}

void SmoothTarget::resolve(unsigned framebuffer, const ScreenPainter& painter) const {
    const Viewport all = area();
    const auto copy = [all](GLuint from, GLuint to) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, all.width, all.height, 0, 0, all.width, all.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    };
    if (multisampled_) {
        // Samples resolve only into their own format, which the window may not have.
        copy(multisampled_, plain_.id());
        copy(plain_.id(), framebuffer);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, all.width, all.height);
    if (!multisampled_) {
        painter.drawSmoothed(plain_.texture());
        // The filter runs while the interface is laid out.
        glFlush();
    }
}

} // namespace platform
