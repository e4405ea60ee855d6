#pragma once

#include "platform/render/StaticBatches.h"

#include <optional>

namespace platform {

// The depths that the sun sees over the ground in view. Those of the static batches are kept from frame to frame, and
// drawn anew a slice a frame, ahead of need: before the view comes near the edge of what they cover, and when the sun
// has turned a little. Each frame merely wipes the places of the moving things and draws those anew.
class ShadowMap {
public:
    ShadowMap();

    void update(const View& view, float aspect, Vec3 sunDirection, Layers layers, StaticBatches& batches,
                std::span<const DrawItem> moving);

    // Puts the static depths back where the moving things were drawn, as the next update would. In software this
    // copy is the processor's, and waits until all that reads the map is drawn; so it is best done where the frame
    // waits for those pixels anyway, rather than while the next frame's shadows could be on their way.
    void wipeMoving();

    const gl::Texture& texture() const { return complete_.texture(); }
    const Mat4& worldToClip() const { return shown_.worldToClip; }
    // In world units.
    float texelSize() const;

private:
    // What static depths were drawn for.
    struct Setting {
        Vec3 sunDirection = kZero;
        Layers layers = 0;
        std::size_t signature = 0;

        bool operator==(const Setting&) const = default;
    };
    struct Cover {
        Setting setting;
        // As the sun sees it.
        Bounds covered;
        Mat4 worldToClip{1};
    };
    // Static depths on their way into the other texture.
    struct Coming {
        Cover cover;
        std::vector<DrawItem> casters;
        double begun = 0;
        std::size_t drawn = 0;
    };

    static Cover coverOf(const Bounds& needed, Quat sunRotation, const Setting& setting);
    // Draws into the texture that is not shown, from the start or on from where it stopped. True once all is drawn.
    bool drawComing(bool all);
    void show(Cover cover);
    void drawCaster(const DrawItem& item, const Cover& cover) const;
    Viewport areaOf(const Bounds& bounds) const;

    gl::Program rigidProgram_;
    gl::Program skinnedProgram_;
    // The static depths: the ones shown, and the ones to come.
    gl::Framebuffer stills_[2];
    gl::Framebuffer complete_;
    int shownStill_ = 0;
    Cover shown_;
    std::optional<Coming> coming_;
    double stillTime_ = -1;
    // Where `complete_` differs from the static depths shown.
    std::vector<Viewport> stale_;
};

} // namespace platform
