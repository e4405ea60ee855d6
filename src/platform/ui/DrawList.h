#pragma once

#include "platform/render/Gl.h"
#include "platform/ui/Geometry.h"

#include <functional>

namespace platform {

// The quads of one frame of interface. A quad joins an earlier batch of its kind whenever nothing drawn since lies
// under it, so a screen takes about as many draws as it has layers.
class DrawList {
public:
    struct Corner {
        // In pixels.
        Vec2 position{0};
        // Premultiplied.
        Color32 color;
        Vec2 mask{0};
        Vec2 picture{0};
    };
    // Clockwise from the top left.
    using Quad = std::array<Corner, 4>;

    // A quad's colour is multiplied by whichever of the two textures it has. Without any it is cheapest.
    struct Kind {
        const gl::Texture* mask = nullptr;
        const gl::Texture* picture = nullptr;
        Rect clip;
        // It hides what is under it, which then need not be read.
        bool opaque = false;

        bool operator==(const Kind&) const = default;
    };

    DrawList();

    // The quads do not overlap each other, or have their order among themselves; all lie within `bounds`.
    void add(const Kind& kind, Rect bounds, std::span<const Quad> quads);
    // Drawing of another sort, at this point of the order.
    void addCall(Rect clip, std::function<void()> call);

    void clear() { batches_.clear(); }
    // Into the current target, which has that size, and then clears the list.
    void draw(Vec2 targetSize);

private:
    struct Batch {
        Kind kind;
        std::vector<Rect> covered;
        std::vector<Quad> quads;
        std::function<void()> call;
    };

    Batch& batchFor(const Kind& kind, Rect bounds);
    void upload();
    void useProgram(const Kind& kind, Vec2 targetSize);

    std::vector<Batch> batches_;
    gl::Geometry geometry_;
    std::array<std::optional<gl::Program>, 4> programs_;
};

} // namespace platform
