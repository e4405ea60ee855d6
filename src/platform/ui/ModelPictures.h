#pragma once

#include "platform/render/Gl.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ModelFraming.h"
#include "platform/ui/Painter.h"

#include <list>
#include <memory>

namespace platform {

class Renderer;

// The pictures of the model views that are on the screen, each drawn anew only when it would differ. When many
// keep changing, like a list of people who breathe, they take turns.
//
// A software rasteriser makes whoever reads a texture that it has recently drawn into wait until all that it has been
// given is drawn. So a picture is drawn in a texture of its own and copied onto a sheet, which the interface reads;
// and those that are already on the screen are drawn anew in the next frame, before anything else is. When several
// are, in software, each is drawn large in a texture of its own before the frame's world, and all are shrunk onto
// their sheets by the processor only as the world's last pixels are drawn: the rasteriser no longer counts them as
// being drawn into by then, so reading them waits for nothing. Pictures of one size share a sheet, so that a list
// draws them all at once.
class ModelPictures {
public:
    explicit ModelPictures(Renderer& renderer) : renderer_(renderer) {}

    // None for a view without a model. The bottom row comes first.
    std::optional<Painter::Picture> pictureOf(ModelView& model, int width, int height);
    // Once a frame, after the interface has read the pictures: drops those that have not been asked for in a while.
    void finishFrame();
    // Draws anew the pictures that changed in the last frame. Best called before anything else of the frame is drawn.
    // When several are, in software, they are only drawn here, and put on their sheets by `showChanged`.
    void drawChanged();
    // Puts on their sheets the pictures that `drawChanged` left, before the interface asks for any. Best called once
    // the rasteriser has drawn much else since, as then reading them back waits for nothing.
    void showChanged();

private:
    struct Sheet {
        Sheet(int width, int height, glm::ivec2 places);

        gl::Framebuffer target;
        glm::ivec2 places;
        std::vector<bool> taken;
    };

    struct Entry {
        Ref<ModelView> model;
        // Drawn into.
        std::optional<gl::Framebuffer> drawn;
        Sheet* sheet = nullptr;
        int place = 0;
        ModelFraming framing;
        std::size_t signature = 0;
        bool empty = false;
        // Drawn anew before the next frame's interface.
        bool due = false;
        int framesUnused = 0;
    };

    void place(Entry& entry, int width, int height);
    static void release(Entry& entry);
    static Viewport placeOf(const Entry& entry);
    static Painter::Picture pictureIn(const Entry& entry);
    void draw(Entry& entry) const;
    static void show(Entry& entry);

    Renderer& renderer_;
    std::list<Entry> entries_;
    std::list<Sheet> sheets_;
    // What pictures drawn anew together are drawn into at a larger size, until a frame draws none, and those beyond
    // the usual number, until they are shown.
    std::vector<std::unique_ptr<gl::Framebuffer>> large_;
    std::vector<std::unique_ptr<gl::Framebuffer>> extra_;
    // Drawn large, and not yet put on their sheets.
    std::vector<std::pair<Entry*, const gl::Framebuffer*>> unshown_;
    bool drewLarge_ = false;
    // How many pictures have been found changed in this frame, and how many frames pass between the turns of each.
    int changedCount_ = 0;
    int framesPerTurn_ = 1;
    int frame_ = 0;
};

} // namespace platform
