#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Geometry.h"

namespace platform {

// As a width or height: as much as the content needs.
inline constexpr float kFit = -1;

// An object's rectangle on a canvas, in canvas units with y up. It rests where its anchors, or its parent's layout
// group, put it. The object's local position moves it from there (so that is its anchored position), and the object's
// local scale and its turn about z act around the pivot. An object without one covers its parent.
class ScreenRect : public Element {
public:
    // Shares of the parent's rectangle less `margin`, from (0, 0) at the bottom left. Where the two differ on an axis
    // the rectangle stretches between them; where they agree its pivot sits there and `size` holds.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Insets margin;

    Vec2 size{kFit};
    // Limits of a fitted, stretched or grown size.
    Vec2 minSize{0};
    Vec2 maxSize{1e6f};

    // Whether the parent's layout group places it. Otherwise it goes by its anchors and takes no room.
    bool inLayout = true;
    // Its share of the room that the other children of a row or column leave.
    float grow = 0;

    // These hold for everything below the object too.
    float opacity = 1;
    bool clipsChildren = false;
    // Drawn over the rest of its canvas, and not clipped by a list that it is in.
    bool onTop = false;
    // Pushed back in when it would leave the screen.
    bool keepOnScreen = false;

    Vec3 anchoredPosition() const;
    void setAnchoredPosition(Vec3 position);

    // These lay the canvas out. While the object is hidden they give what was last found.
    Vec2 actualSize();
    Rect pixelRect();

    void join(LayoutNode& node) override;

private:
    friend class Layout;

    Vec2 actualSize_{0};
    Rect pixelRect_;
};

} // namespace platform
