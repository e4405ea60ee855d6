#pragma once

#include "platform/render/StaticBatches.h"

namespace platform {

// The depths that the sun sees over the ground in view. The static batches are drawn only when the sun has turned or
// the view has wandered off; each frame merely wipes the places of the moving things and draws those anew.
class ShadowMap {
public:
    ShadowMap();

    void update(const View& view, float aspect, Vec3 sunDirection, Layers layers, StaticBatches& batches,
                std::span<const DrawItem> moving);

    const gl::Texture& texture() const { return complete_.texture(); }
    const Mat4& worldToClip() const { return worldToClip_; }
    // In world units.
    float texelSize() const;

private:
    // What the static depths were drawn for.
    struct Setting {
        Vec3 sunDirection = kZero;
        Layers layers = 0;
        std::size_t signature = 0;

        bool operator==(const Setting&) const = default;
    };

    void cover(const Bounds& needed, Quat sunRotation);
    void drawCasters(std::span<const DrawItem> items) const;
    Viewport areaOf(const Bounds& bounds) const;

    gl::Program rigidProgram_;
    gl::Program skinnedProgram_;
    gl::Framebuffer still_;
    gl::Framebuffer complete_;
    Setting setting_;
    double stillTime_ = -1;
    // As the sun sees it.
    Bounds covered_;
    Mat4 worldToClip_{1};
    // Where `complete_` differs from `still_`.
    std::vector<Viewport> stale_;
};

} // namespace platform
