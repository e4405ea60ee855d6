#pragma once

#include "platform/scene/Tracked.h"
#include "platform/ui/Geometry.h"

namespace platform {

// The root of a tree of interface elements, which are drawn depth first, each over the ones before it. Sizes below it
// are in canvas units, scaled so that the reference area always fits the screen; a screen of another shape has more
// units one way. Canvases do not nest.
class Canvas : public Tracked<Canvas> {
public:
    // A canvas of a higher order is drawn over, and touched before, one of a lower order.
    int order = 0;
    Vec2 referenceResolution{1280, 720};

    // A sign in the world: the canvas is a point at its object's world position as the main camera sees it, and its
    // children are placed about that point. It keeps its size on the screen, lies under all other canvases, takes no
    // touches, and fades out towards `visibleDistance` from the camera, and as it nears a picture of those canvases.
    bool inWorld = false;
    float visibleDistance = 45;

    float pixelsPerUnit() const;
};

} // namespace platform
