#pragma once

#include "platform/ui/Control.h"

#include <functional>
#include <vector>

namespace platform {

// Makes its object's rectangle answer a tap. It dims while pressed and turns grey while not interactable, together
// with its children. A copy has the original's own handler and none of its listeners.
class Button : public Control {
public:
    using ListenerId = int;

    Button() = default;
    Button(const Button& original) : Control(original), onClick(original.onClick) {}

    // The button's own handler: it runs before the listeners and survives `removeAllListeners`.
    std::function<void()> onClick;

    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);
    void removeAllListeners() { listeners_.clear(); }

    // Runs the handler and every listener that the button has now, whatever they do to the button or to each other.
    void click();
    bool pressed() const { return pressed_; }

    void press(const PointerEvent& event) override;
    void drag(const PointerEvent& event) override;
    void release(const PointerEvent& event) override;
    void cancelPress() override { pressed_ = false; }
    void join(LayoutNode& node) override;

private:
    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId lastId_ = 0;
    bool pressed_ = false;
};

} // namespace platform
