#pragma once

#include "platform/ui/Element.h"
#include "platform/ui/Geometry.h"

namespace platform {

// Where a finger is, as the control that it went down on sees it.
struct PointerEvent {
    // In canvas units from the centre of the control's rectangle, y up.
    Vec2 position{0};
    // Of the control's rectangle.
    Vec2 size{0};

    bool inside() const { return 2 * std::abs(position.x) <= size.x && 2 * std::abs(position.y) <= size.y; }
};

// The base of the elements that answer a finger. A control follows one finger at a time, from its going down on the
// control's rectangle until it lifts. Touches never pass through it. One to an object.
class Control : public Element {
public:
    // One that is not interactable looks it, and ignores touches.
    bool interactable = true;

    virtual void press(const PointerEvent&) {}
    virtual void drag(const PointerEvent&) {}
    virtual void release(const PointerEvent&) {}
    // In place of `release`: the finger now drags a list, or the control has gone from the screen.
    virtual void cancelPress() {}
    // Whether a finger that moves stays with this control when it is in a list.
    virtual bool keepsDrag() const { return false; }

    void join(LayoutNode& node) override;
};

} // namespace platform
