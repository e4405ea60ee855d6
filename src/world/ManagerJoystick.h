#pragma once

#include "data/Prelude.h"
#include "platform/scene/GameObject.h"

namespace platform {
struct PointerEvent;
}

namespace game {

// The on-screen joystick. It sits on the background image, beside a `PointerArea`; the knob is that object's first
// child, centred. On a desktop it hides itself, and the arrow keys and WASD give the input.
class ManagerJoystick final : public Component {
public:
    // Where the knob is held, at most 1 long.
    Vec2 posInput{0};

    float inputHorizontal() { return input().x; }
    float inputVertical() { return input().y; }
    // Lets go of the knob while a menu is open.
    void updatePos();

    void onCreate() override;
    void onStart() override;

private:
    Vec2 input();
    void drag(const PointerEvent& event);
    void release();

    // The knob.
    Ref<GameObject> imgJoysstick;
};

} // namespace game
