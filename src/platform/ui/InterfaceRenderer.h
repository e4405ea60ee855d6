#pragma once

#include "platform/ui/DrawList.h"
#include "platform/ui/MaskAtlas.h"
#include "platform/ui/ModelPictures.h"

namespace platform {

class Layout;
class Painter;
struct LayoutNode;

// Draws the canvases: first the signs in the world, then those on the screen.
class InterfaceRenderer {
public:
    explicit InterfaceRenderer(Renderer& renderer) : renderer_(renderer), models_(renderer) {}

    // The largest rectangle of pixels that an opaque panel will cover; there is no use in drawing anything under it.
    static Rect coveredArea(const Layout& screen);

    // Draws anew the pictures of models that changed in the last frame, best before anything else of a frame is
    // drawn; in software, when there are several, they reach the interface only through `showModels` or `prepare`.
    void drawModels();
    // Puts those pictures where the interface reads them. In software that waits until they and all that was given
    // before them are drawn, and is best done where the rasteriser is busy finishing what came after them.
    void showModels();
    // Shows what `drawModels` drew and `showModels` did not yet show; then lays out and paints the canvases, and makes
    // the pictures of models that they show for the first time. In software that is best done once what was given
    // before has been drawn, for then what it puts on the graphics card waits for nothing that is still to be drawn,
    // unless that reads it.
    void prepare(const Layout& screen);
    // What was prepared, over what the current target holds. It is as large as `System::screen()`.
    void draw();

private:
    void paint(const Layout& layout);
    void paint(const Layout& layout, const LayoutNode& node);
    void paintImage(Painter& painter, const LayoutNode& node);
    void paintModel(Painter& painter, const LayoutNode& node);
    void paintParticles(const LayoutNode& node);

    Renderer& renderer_;
    MaskAtlas atlas_;
    DrawList list_;
    ModelPictures models_;
};

} // namespace platform
