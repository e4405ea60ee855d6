#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Geometry.h"

#include <optional>

namespace platform {

class Light;

// Shows the 3D models below its object, lit, in the object's rectangle. The viewer looks along the object's +z and a
// little from above, so a model turned 180 degrees about y faces the player. Whatever position and scale the models
// have, together they fill the rectangle without leaving it. The picture is kept, and drawn anew only when the models
// or their places change. No camera of the world sees them.
class ModelView : public Element {
public:
    // The share of the rectangle that the models fill.
    float fill = 0.9f;
    // How far the viewer looks down, in degrees.
    float pitch = 12;
    // Draws the picture anew every frame, in a frame that stays still while the models turn about y or are animated.
    bool live = false;
    // Shows this box of the object's own space instead of framing the models: a cart that things fall into, a face.
    std::optional<Bounds> frame;
    // The picture's brightness follows this light's intensity.
    Ref<Light> light;

    void join(LayoutNode& node) override;
};

} // namespace platform
