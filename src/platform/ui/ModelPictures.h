#pragma once

#include "platform/render/Gl.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ModelFraming.h"

#include <list>

namespace platform {

class Renderer;

// The pictures of the model views that are on the screen, each drawn anew only when it would differ. When many
// keep changing, like a list of people who breathe, they take turns.
//
// A software rasteriser makes whoever reads a texture that it has recently drawn into wait until all that it has been
// given is drawn. So a picture is drawn in one texture and copied into another, which the interface reads; and one
// that is already on the screen is drawn anew after the interface, to show in the next frame. The frame then waits
// once, at its end.
class ModelPictures {
public:
    explicit ModelPictures(Renderer& renderer) : renderer_(renderer) {}

    // Null for a view without a model. The bottom row comes first.
    const gl::Texture* pictureOf(ModelView& model, int width, int height);
    // Once a frame, after the interface has read the pictures: draws those that changed, and drops those that have
    // not been asked for in a while.
    void finishFrame();

private:
    struct Entry {
        Ref<ModelView> model;
        // Drawn into, and read.
        std::optional<gl::Framebuffer> drawn;
        std::optional<gl::Framebuffer> shown;
        ModelFraming framing;
        std::size_t signature = 0;
        bool empty = false;
        // Drawn anew at the end of the frame.
        bool due = false;
        int framesUnused = 0;
    };

    void draw(Entry& entry) const;
    static void show(Entry& entry);

    Renderer& renderer_;
    std::list<Entry> entries_;
    // How many pictures have been found changed in this frame, and how many frames pass between the turns of each.
    int changedCount_ = 0;
    int framesPerTurn_ = 1;
    int frame_ = 0;
};

} // namespace platform
