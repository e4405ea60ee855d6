/*
 * Turns a dragged knob or the keyboard into one direction, at most 1 long. Pointer events set
 * posInput, and input gives it out, falling back on the keys while the knob is centred.
 */
#include "world/ManagerJoystick.h"

#include "core/SceneControl.h"
#include "data/DefaultsData.h"
#include "platform/system/Keyboard.h"
#include "platform/system/System.h"
#include "platform/ui/PointerArea.h"

namespace game {
namespace {

Vec2 withinRim(Vec2 push) {
    // Shorter pushes keep their strength, and a zero vector is never normalized.
    return lengthSquared(push) > 1 ? glm::normalize(push) : push;
}

float held(std::string_view arrow, std::string_view letter) {
    return Keyboard::isDown(arrow) || Keyboard::isDown(letter) ? 1 : 0;
}

Vec2 keyboardInput() {
    // Right and up together give (1, 1), cut to about 0.71 each; opposite keys cancel out.
    return withinRim({held("Right", "D") - held("Left", "A"), held("Up", "W") - held("Down", "S")});
}

} // namespace

void ManagerJoystick::onCreate() {
    imgJoysstick = object().child(0);
    PointerArea& area = *object().get<PointerArea>();
    area.onDown = area.onDrag = [this](const PointerEvent& event) { drag(event); };
    area.onUp = [this] { release(); };
}

void ManagerJoystick::onStart() {
    if (System::deviceType() == DeviceType::desktop || DefaultsData::controlPC)
        object().setActive(false);
}

void ManagerJoystick::drag(const PointerEvent& event) {
    const Vec2 rim = event.size / 2.0f;
    // An area without size would mean dividing by zero.
    if (rim.x <= 0 || rim.y <= 0)
        return;
    // In an area of 200 by 200 the rim is 100: a pointer at (150, 0) gives (1, 0), and the knob
    // stops at 100.
    posInput = withinRim(event.position / rim);
    imgJoysstick->setLocalPosition({posInput * rim, 0});
}

void ManagerJoystick::release() {
    posInput = Vec2{0};
    imgJoysstick->setLocalPosition(kZero);
}

void ManagerJoystick::updatePos() {
    if (posInput != Vec2{0} && (hub().menuOpen() || hub().modeGameScene == ModeGameScene::pause))
        release();
}

Vec2 ManagerJoystick::input() {
    // Comes first, so that a push still held when a menu opens no longer counts.
    updatePos();
    return posInput != Vec2{0} ? posInput : keyboardInput();
}

} // namespace game
