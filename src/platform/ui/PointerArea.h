#pragma once

#include "platform/ui/Control.h"

#include <functional>

namespace platform {

// Reports a finger on its object's rectangle, wherever the finger then goes: for a joystick, a map or a turntable.
// Every `onDown` is followed by one `onUp`, also when the area is hidden under the finger.
class PointerArea : public Control {
public:
    std::function<void(const PointerEvent&)> onDown;
    std::function<void(const PointerEvent&)> onDrag;
    std::function<void()> onUp;

    void press(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void release(const PointerEvent&) override { cancelPress(); }
    void cancelPress() override;
    bool keepsDrag() const override { return true; }
    void onDisable() override { cancelPress(); }

private:
    bool held_ = false;
};

} // namespace platform
