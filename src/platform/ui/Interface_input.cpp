#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollList.h"

namespace platform::Interface {
namespace {

// In canvas units: how far a finger moves before it drags a list, and how far a notch of the wheel moves one.
constexpr float kDragThreshold = 12;
constexpr float kWheelStep = 80;

struct Finger {
    // What follows this finger.
    Ref<Control> control;
    // The lists that may yet take it over, the innermost first.
    std::vector<Ref<ScrollList>> lists;
    Vec2 start{0};
};

std::map<int, Finger> fingers;

PointerEvent eventOn(const LayoutNode& node, Vec2 point) {
    const Vec2 fromCenter = node.placement.fromPixels(point) - node.size / 2.0f;
    return {{fromCenter.x, -fromCenter.y}, node.size};
}

// Null once the control can no longer be touched.
const LayoutNode* nodeOf(const Layout& layout, const Control* control) {
    return control && control->running() && control->interactable ? layout.find(control->object()) : nullptr;
}

bool isHeld(const Control& control) {
    return std::ranges::any_of(fingers, [&](const auto& entry) { return entry.second.control.get() == &control; });
}

void letGo(Finger& finger) {
    if (Control* control = std::exchange(finger.control, nullptr))
        control->cancelPress();
}

void take(Finger& finger, Control& control, const Layout& layout, Vec2 point) {
    const LayoutNode* node = nodeOf(layout, &control);
    if (!node || isHeld(control))
        return;
    finger.control = control;
    control.press(eventOn(*node, point));
}

// A finger that has moved far enough inside a list is no tap any more, and drags the list that runs its way.
void handOverToList(Finger& finger, const Layout& layout, Vec2 point) {
    const LayoutNode* innermost = finger.lists.empty() ? nullptr : nodeOf(layout, finger.lists.front());
    if (!innermost)
        return;
    const Vec2 moved = glm::abs(point - finger.start) / innermost->placement.scale;
    if (glm::length(moved) < kDragThreshold)
        return;
    const Axis way = moved.x > moved.y ? Axis::horizontal : Axis::vertical;
    const auto found =
        std::ranges::find_if(finger.lists, [way](const auto& list) { return list && list->axis == way; });
    ScrollList& list = found == finger.lists.end() ? *innermost->list : **found;
    finger.lists.clear();
    letGo(finger);
    take(finger, list, layout, finger.start);
}

} // namespace

void pointerDown(int id, Vec2 point) {
    if (auto lost = fingers.extract(id))
        letGo(lost.mapped());
    if (const InputField* field = InputField::focused(); field && hitTest(point) != &field->object())
        InputField::dropFocus();

    const Layout layout = Layout::ofScreen();
    const LayoutNode* touched = layout.touchedAt(point);
    if (!touched)
        return;
    Finger& finger = fingers[id] = {.start = point};
    Control* control = touched->control;
    if (!control || !control->keepsDrag())
        for (ScrollList* list : layout.listsAround(*touched)) {
            finger.lists.push_back(list);
            if (list->gliding())
                control = list;
        }
    if (control)
        take(finger, *control, layout, point);
}

void pointerMove(int id, Vec2 point) {
    const auto found = fingers.find(id);
    if (found == fingers.end())
        return;
    Finger& finger = found->second;
    const Layout layout = Layout::ofScreen();
    handOverToList(finger, layout, point);
    if (const LayoutNode* node = nodeOf(layout, finger.control))
        finger.control->drag(eventOn(*node, point));
    else
        letGo(finger);
}

void pointerUp(int id, Vec2 point) {
    auto lifted = fingers.extract(id);
    if (!lifted)
        return;
    Finger& finger = lifted.mapped();
    const Layout layout = Layout::ofScreen();
    handOverToList(finger, layout, point);
    const LayoutNode* node = nodeOf(layout, finger.control);
    // A panel that has opened over the control since the finger went down takes the tap away.
    if (node && (node->control->keepsDrag() || layout.touchedAt(point) == node))
        finger.control->release(eventOn(*node, point));
    else
        letGo(finger);
}

void cancelPointers() {
    for (auto& [id, finger] : std::exchange(fingers, {}))
        letGo(finger);
}

void wheel(Vec2 point, float notches) {
    const Layout layout = Layout::ofScreen();
    if (const LayoutNode* touched = layout.touchedAt(point))
        for (ScrollList* list : layout.listsAround(*touched)) {
            const float before = list->offset();
            list->scrollBy(-notches * kWheelStep);
            if (list->offset() != before)
                return;
        }
}

bool fieldHasFocus() {
    return InputField::focused();
}

void typeText(std::string_view text) {
    if (InputField* field = InputField::focused())
        field->type(text);
}

void pressKey(std::string_view key) {
    if (InputField* field = InputField::focused())
        field->pressKey(key);
}

} // namespace platform::Interface
