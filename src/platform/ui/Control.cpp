/*
 * Presses, drags and releases change a control's own state here and run the callbacks set on it.
 * The `join` methods enter a control in its object's layout node, as the general `control` and in
 * a slot for its type. A slider clamps when it stores a value and again when it reads one, so
 * bounds changed in between still hold.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerArea.h"
#include "platform/ui/Slider.h"

// The simple controls: buttons, sliders and pointer areas.
namespace platform {

void Control::join(LayoutNode& node) {
    node.control = this;
}

Button::ListenerId Button::addListener(std::function<void()> listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
}

void Button::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& listener) { return listener.first == id; });
}

void Button::click() {
    // The loop runs over a copy, so a listener may add or remove listeners; one removed during the
    // click still runs this time.
    const auto listeners = listeners_;
    if (const auto handler = onClick)
        handler();
    for (const auto& [id, listener] : listeners)
        listener();
}

void Button::press(const PointerEvent&) {
    pressed_ = true;
}

void Button::drag(const PointerEvent& event) {
    pressed_ = event.inside();
}

void Button::release(const PointerEvent& event) {
    pressed_ = false;
    if (event.inside())
        click();
}

void Button::join(LayoutNode& node) {
    Control::join(node);
    node.button = this;
}

float Slider::value() const {
    return std::max(minValue, std::min(value_, maxValue));
}

void Slider::setValue(float value) {
    value_ = std::max(minValue, std::min(wholeNumbers ? std::round(value) : value, maxValue));
}

float Slider::share() const {
    return maxValue > minValue ? (value() - minValue) / (maxValue - minValue) : 0;
}

void Slider::drag(const PointerEvent& event) {
    const float before = value();
    const float travel = std::max(event.size.x - handleSize, 1.0f);
    // With bounds 0 and 10, a width of 220 and a handle of 20, travel is 200, so x = 50 gives 7.5,
    // or 8 for whole numbers.
    setValue(glm::mix(minValue, maxValue, event.position.x / travel + 0.5f));
    if (value() != before && onChanged)
        onChanged();
}

void Slider::join(LayoutNode& node) {
    // A slider without a handle is entered as a slider but not as the node's control.
    if (handle)
        Control::join(node);
    node.slider = this;
}

void PointerArea::press(const PointerEvent& event) {
    held_ = true;
    if (onDown)
        onDown(event);
}

void PointerArea::drag(const PointerEvent& event) {
    if (held_ && onDrag)
        onDrag(event);
}

void PointerArea::cancelPress() {
    // The flag is cleared before the callback, so a second cancel does not run `onUp` again.
    if (std::exchange(held_, false) && onUp)
        onUp();
}

} // namespace platform
