/*
 * Plays the game's screen by weighted chance, and finds the way from whatever is shown back to a
 * street where the avatar can walk. chooseControl reads the laid-out screen and draws a control,
 * and tap presses it and counts the press; those counts lower the weight of the same name in later
 * draws. returnToStreet alternates between a try at walking and one step out of the present
 * screen, until the walk succeeds or the steps run out.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/DefaultsData.h"
#include "data/PlayerData.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/system/Keyboard.h"
#include "platform/system/System.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "player/Monkey.h"
#include "player/Student.h"
#include "tutorial/Reach.h"
#include "world/ManagerJoystick.h"

namespace game {
namespace {

// Presses, moves and releases share this pointer id, so that they belong to one touch.
constexpr int kFinger = 3;
constexpr int kMostStepsToStreet = 300;
constexpr double kAdvertisementSeconds = 6;
constexpr float kLeastWalk = 0.5f;

// The ways to a new game throw away all that the monkey has come by.
double likingOf(const std::string& button) {
    // Small but not zero, so such a button is still found when nothing else can be reached.
    if (button == "button_NewGame" || button == "button_MainMenu")
        return 0.01;
    return button == "Button_Pause" ? 0.3 : 1;
}

// Digits are dropped so that numbered rows share one count: "Shop/item_12" and "Shop/item_7" both
// become "Shop/item_".
std::string coverageName(const GameObject& control) {
    const Panel* panel = control.getInParents<Panel>();
    std::string name = (panel ? panel->object().name() : "HUD") + "/" + control.name();
    std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
    return name;
}

bool takesTaps(const LayoutNode& node) {
    return (node.button || node.field || (node.slider && node.slider->interactable)) && !node.disabled;
}

// A row that is scrolled away counts when its list can be touched.
bool isReachable(const Layout& layout, const LayoutNode& node) {
    // For a partly hidden control the middle of its visible part is tested, since its own middle
    // may lie outside the clip.
    if (node.bounds.overlaps(node.clip))
        return layout.touchedAt(node.bounds.intersection(node.clip).center()) == &node;
    // Nothing of the control shows, so the middle of its clip is probed instead. What is touched
    // there must lie in the same lists; otherwise something covers them. Without a list around it,
    // no scrolling could bring the control into view.
    const LayoutNode* touched = layout.touchedAt(node.clip.center());
    const std::vector<ScrollList*> lists = layout.listsAround(node);
    return touched && !lists.empty() && layout.listsAround(*touched) == lists;
}

} // namespace

// Null for `within` means the whole screen. The result is null when there is no control or none
// can be reached.
GameObject* Monkey::chooseControl(const GameObject* within) {
    const Layout layout = Layout::ofScreen();
    std::vector<const LayoutNode*> controls;
    std::map<int, int> siblings;
    for (const int index : layout.drawingOrder()) {
        if (const LayoutNode& node = layout[index]; takesTaps(node) && (!within || node.object->isInside(*within))) {
            controls.push_back(&node);
            ++siblings[node.parent];
        }
    }
    std::vector<double> weights;
    for (const LayoutNode* control : controls) {
        // A control with liking 1, pressed 3 times and among 4 siblings, weighs 1 / sqrt(4 * 4) =
        // 0.25; a lone one never pressed weighs 1. Siblings are counted among the candidates only,
        // and each has at least itself, so the root is never zero.
        const double liking = likingOf(control->object->name());
        // A long list must not drown the few buttons around it.
        weights.push_back(liking /
                          std::sqrt((1 + presses[coverageName(*control->object)]) * siblings[control->parent]));
    }

    // Reachability is tested only for what is drawn. A control that fails gets weight zero and the
    // draw is repeated, at most once for each candidate.
    for (std::size_t left = controls.size(); left > 0; --left) {
        const std::size_t chosen = dice_.weighted(weights);
        if (isReachable(layout, *controls[chosen]))
            return controls[chosen]->object;
        weights[chosen] = 0;
    }
    return nullptr;
}

// The path and the name are read before the press, which may change the screen. The point is
// measured after scrolling, because scrolling moves the control.
void Monkey::tap(GameObject& control) {
    note("tap " + control.path());
    ++presses[coverageName(control)];
    Interface::scrollIntoView(control);
    const Vec2 point = Interface::visibleRect(control).center();
    Interface::pointerDown(kFinger, point);
    Interface::pointerUp(kFinger, point);
    game_.step();
    type();
}

// The order of the targets is their priority: the first one that is present and unobstructed is
// tapped, and no other.
bool Monkey::tapAny(std::initializer_list<const char*> targets) {
    for (const char* target : targets) {
        if (GameObject* control = game_.find(target); control && game_.tapObstacle(*control).empty()) {
            tap(*control);
            return true;
        }
    }
    return false;
}

// False both when the group is absent and when nothing in it can be reached.
bool Monkey::tapWithin(const char* target) {
    const GameObject* group = game_.find(target);
    GameObject* control = group ? chooseControl(group) : nullptr;
    if (control)
        tap(*control);
    return control != nullptr;
}

Vec2 Monkey::anyPoint() {
    return screenArea().size() * Vec2{dice_.between(0, 1), dice_.between(0, 1)};
}

// Enters each button with zero presses, so that those never pressed show up as well. try_emplace
// leaves counts that exist already as they are.
void Monkey::listButtons() {
    for (const Button* button : gameUI().panel_Canvas->getAllInChildren<Button>())
        if (button->object().name() != "Template")
            presses.try_emplace(coverageName(button->object()), 0);
}

bool Monkey::joystickIsFree() {
    // A desktop has the arrow keys in its place, which nothing on the screen can cover.
    if (System::deviceType() == DeviceType::desktop)
        return true;
    const GameObject& joystick = hub().managerJoystick->object();
    const Rect pad = Interface::visibleRect(joystick);
    // Something lying over the pad would be hit in place of the joystick.
    return !pad.empty() && Interface::hitTest(pad.center()) == &joystick;
}

void Monkey::stepTowardsGoodbye() {
    // On a date, nothing can be said while a shared pastime runs.
    awaitEndOfAction();
    // An action that ends the conversation comes first; without one that can be tapped, any listed
    // action will do, then the message's button, then closing the screen.
    for (const auto& [id, option] : gameUI().actions)
        if (option->type_dialog == typeDialog::finish || option->type_dialog == typeDialog::finishMobile)
            if (tapAny({("contentActions/" + id).c_str()}))
                return;
    if (!tapWithin("contentActions") && !tapAny({"button_closeMessage"}))
        player_.closeScreen();
    game_.wait(0.2);
}

// What a sensible player would do next to get out of wherever this is.
void Monkey::stepTowardsStreet() {
    if (Scenes::loading() || (hasAvatar() && DefaultsData::introMode))
        return game_.wait(1);
    // Half of the time a frozen game is waited out; otherwise the taps below are tried at once.
    if (Time::frozen() && dice_.chance(0.5))
        game_.wait(kAdvertisementSeconds);
    if (tapAny({"button_finishAndClose", "AdCard/button_close", "button_Resume", "button_No", "buttonNo",
                "button_closeReward", "button_closeInfo", "button_Continue", "button_Begin", "enteredName"}))
        return;
    // The tutorial's choice has no way out but a choice, and may come up in the middle of a conversation.
    if (tapWithin("panel_Choices"))
        return;
    // What follows reads the avatar, so without one the step ends here.
    if (!hasAvatar())
        return tapAround();
    if (hub().choosedHuman && !gameUI().tr_mobilePanel && !gameUI().panel_PauseMenu->activeSelf())
        return stepTowardsGoodbye();
    // In the hospital goOut first cures the avatar. The other half of the time the monkey tries to
    // close the screen instead.
    if (avatar().keptInHospital() && game_.find("contentActions") && dice_.chance(0.5)) {
        note("recover");
        return player_.goOut();
    }
    // Looked up for the note alone; closeScreen searches again once the phone is at rest.
    const GameObject* closing = findCloseButton();
    note(closing ? "close a screen by " + closing->path() : "close a screen");
    if (player_.closeScreen())
        return;
    // Studies just the present step: at step 7 the goal is 8. Zero means that there is no step to
    // study.
    if (const int step = playerData().task_tutorial_number; step != 0 && dice_.chance(0.2))
        return Student(game_, {}).studyUntil(step + 1);
    tapAny({"button_closeMessage"});
    game_.wait(0.5);
}

// Walking is proved by trying: within a second the avatar must get further than kLeastWalk from
// where it stood.
bool Monkey::managesToWalk() {
    if (!hasAvatar() || avatar().mode_visible != modeVisiblePlayer::none || !joystickIsFree())
        return false;
    note("try the joystick");
    const Ref<GameObject> body = avatar().object();
    const Vec3 start = body->position();
    const auto walks = [&] { return glm::distance(body->position(), start) > kLeastWalk; };
    bool walked = false;
    if (System::deviceType() == DeviceType::desktop) {
        static constexpr const char* kArrows[] = {"Left", "Right", "Up", "Down"};
        const char* key = dice_.pick(kArrows);
        Keyboard::press(key);
        walked = game_.waitUntil(walks, 1);
        Keyboard::release(key);
    } else {
        const Rect pad = Interface::visibleRect(hub().managerJoystick->object());
        const double angle = dice_.between(0, 2 * glm::pi<double>());
        Interface::pointerDown(kFinger, pad.center());
        // The finger goes a full pad size from the middle in a random direction. At angle 0 that
        // is one width to the right, half a width past the edge.
        Interface::pointerMove(kFinger, pad.center() + Vec2(std::cos(angle), std::sin(angle)) * pad.size());
        walked = game_.waitUntil(walks, 1);
        Interface::pointerUp(kFinger, pad.center());
    }
    // The walk may have led the avatar into a place, which is not the street.
    return walked && avatar().mode_visible == modeVisiblePlayer::none;
}

// Walking is tried before each step, so nothing is tapped when the avatar can walk already. After
// 300 steps one last try is made before giving up. A refused step is noted and counts like any
// other.
void Monkey::returnToStreet() {
    for (int steps = 0; !managesToWalk(); ++steps) {
        if (steps == kMostStepsToStreet)
            throw std::runtime_error("there is no way back to the street");
        try {
            stepTowardsStreet();
        } catch (const DriverError& refusal) {
            note(format("  refused: {}", refusal.what()));
        }
    }
}

} // namespace game
