#pragma once

#include "platform/render/Gl.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ModelFraming.h"

#include <list>

namespace platform {

class Renderer;

// The pictures of the model views that are on the screen, each drawn anew only when it would differ. When many
// keep changing, like a list of people who breathe, they take turns.
class ModelPictures {
public:
    explicit ModelPictures(Renderer& renderer) : renderer_(renderer) {}

    // Null for a view without a model. The bottom row comes first.
    const gl::Texture* pictureOf(ModelView& model, int width, int height);
    // Once a frame: drops the pictures that have not been asked for in a while.
    void age();

private:
    struct Entry {
        Ref<ModelView> model;
        std::optional<gl::Framebuffer> target;
        ModelFraming framing;
        std::size_t signature = 0;
        bool empty = false;
        int framesUnused = 0;
    };

    Renderer& renderer_;
    std::list<Entry> entries_;
    // How many pictures have been found changed in this frame, and how many frames pass between the turns of each.
    int changedCount_ = 0;
    int framesPerTurn_ = 1;
    int frame_ = 0;
};

} // namespace platform
