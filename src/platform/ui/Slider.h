#pragma once

#include "platform/ui/Control.h"
#include "platform/ui/Sprite.h"

#include <functional>

namespace platform {

// A value between two limits, shown as a bar that fills from the left. With a handle the player can move it; without
// one it is a progress bar, and lets touches through.
class Slider : public Control {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    // When the player has moved it; not after `setValue`.
    std::function<void()> onChanged;

    Sprite track;
    Sprite fill;
    Sprite handle;
    // With a handle: its diameter, and the thickness of the bar that it runs on.
    float handleSize = 36;
    float trackThickness = 14;

    float value() const;
    // Kept within the limits.
    void setValue(float value);
    // How full the bar is, from 0 to 1.
    float share() const;

    void press(const PointerEvent& event) override { drag(event); }
    void drag(const PointerEvent& event) override;
    bool keepsDrag() const override { return true; }
    void join(LayoutNode& node) override;

private:
    float value_ = 0;
};

} // namespace platform
