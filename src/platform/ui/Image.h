#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Sprite.h"

namespace platform {

// Shows a sprite in its object's rectangle, under the object's text and children.
class Image : public Element {
public:
    explicit Image(Sprite sprite = {}) : sprite(std::move(sprite)) {}

    Sprite sprite;
    // Multiplies the sprite's colours.
    Color color;
    // Keeps touches from whatever lies beneath, as a panel must and a ring or an effect must not.
    bool blocksTouches = false;

    void join(LayoutNode& node) override;
};

} // namespace platform
