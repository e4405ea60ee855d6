#pragma once

#include "platform/ui/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class GameObject;
}

// The application's way to the interface: input and inspection. Points and rectangles are in pixels from the
// top left of `System::screen()`. None of it needs a drawing context.
namespace platform::Interface {

// The mouse is one more finger.
void pointerDown(int finger, Vec2 point);
void pointerMove(int finger, Vec2 point);
void pointerUp(int finger, Vec2 point);
// Lets go of everything without a tap, as when the window loses the focus.
void cancelPointers();
// Positive notches are away from the player, and scroll towards a list's start.
void wheel(Vec2 point, float notches);

// While a field has the focus, typed text and editing keys (by SDL name) are its own.
bool fieldHasFocus();
void typeText(std::string_view text);
void pressKey(std::string_view key);

// A text, button, field or slider that is active on a screen canvas.
struct ElementInfo {
    enum class Kind { text, button, field, slider };

    GameObject* object = nullptr;
    Kind kind = Kind::text;
    Rect rect;
    // As shown, without tags. A button's is that of its first text that shows any; a slider's is its value.
    std::string text;
    bool enabled = true;
    // Whether any of it is within the screen and its list's window.
    bool inView = true;
    // That part of `rect`, as `visibleRect` gives it.
    Rect visible;
    // A text that had to be cut short to fit.
    bool truncated = false;
    // The type size of a text's smallest letter, after shrinking. Zero without letters.
    float letterSize = 0;
};

// In drawing order.
std::vector<ElementInfo> elements();

// The object that a finger at that point would act on: a control's, else that of the panel that stops it, else null.
// `passing` and what is in it are left out, as if they were not there.
GameObject* hitTest(Vec2 point, const GameObject* passing = nullptr);
// The same at each of the points, on one look at the screen.
std::vector<GameObject*> hitTest(const std::vector<Vec2>& points, const GameObject* passing = nullptr);
// The part of an object's rectangle that is within the screen and its list's window; empty when it is not shown.
Rect visibleRect(const GameObject& object);
// Scrolls every list that the object is in until it shows.
void scrollIntoView(const GameObject& object);

} // namespace platform::Interface
