/*
 * Builds the controls for getting about: the joystick, a lesson on the walking keys, the lower
 * buttons, a shorter row for use inside places, and the minimap. Predicates given to `showWhile`
 * read the state of the game and decide which of them are on the screen. The joystick must be made
 * before the lesson first updates, as the lesson reads it through the hub. `GameUI` keeps the
 * buttons and panels that it has to reach later.
 */
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "platform/ui/PointerArea.h"
#include "scenes/hud/HudParts.h"
#include "scenes/hud/Map.h"
#include "scenes/kit/ShownWhile.h"
#include "world/ManagerJoystick.h"

namespace game::HudParts {
namespace {

constexpr float kJoystickSize = 184;
constexpr float kKnobSize = 80;
constexpr float kKeySize = 38;
// Counted in updates, not in time: 3 seconds at 60 frames a second.
constexpr int kFramesOfPractice = 180;
constexpr float kLowerButtonSize = 66;
constexpr float kMinimapSize = 220;
// One number for both sides, so 110 by 110 metres. On 220 units that makes 2 units to a metre, or
// more if the camera's picture would not fill the window.
constexpr Vec2 kMinimapGround{110};

// Requires `mode_visible` to be none, where `freeInsideAPlace` requires the opposite, so the
// joystick and the inside buttons never show together.
bool canWalk() {
    return avatar().mode_visible == modeVisiblePlayer::none && hub().type_place == TypePlace::main && introIsOver() &&
           !onlyLeftSideIsFree();
}

void addJoystick(Widget corner, SceneControl& hub) {
    const Sprite pad = Sprite::circle(Theme::kPanel.withAlpha(0.35f)).withBorder(3, Theme::kWhite.withAlpha(0.55f));
    Widget joystick = corner.addImage("managerJoystick", pad).size(kJoystickSize, kJoystickSize);
    joystick.at(Anchor::bottomLeft, {2 * Theme::kMargin, Theme::kGap});
    const Sprite knob = Sprite::circle(Theme::kWhite).withGradient(Theme::kMuted);
    joystick.addImage("imgJoysstick", knob.withShadow(10, Theme::kWell.withAlpha(0.5f), 3)).size(kKnobSize, kKnobSize);
    joystick.attach<PointerArea>();
    // `KeysLesson` follows this reference at every update without a check, so it must stay valid
    // as long as the corner does.
    hub.managerJoystick = joystick.attach<ManagerJoystick>();
}

// Stands in for the joystick where there is none, until the player has had a little practice.
class KeysLesson final : public Component {
public:
    explicit KeysLesson(GameObject& card) : card_(card) {}

    void onUpdate() override {
        ManagerJoystick& joystick = *hub().managerJoystick;
        // Only frames in which the card is showing and a direction is held count as practice.
        // Walking by other means, or with the card hidden, does not use up the lesson.
        if (card_->activeSelf() && (joystick.inputHorizontal() != 0 || joystick.inputVertical() != 0))
            ++framesWalked_;
        // The card gives way at once when the joystick is active, and stays away after 180 frames
        // of practice. The count lives in this component alone, so a new one starts from 0.
        card_->setActive(!joystick.object().activeSelf() && framesWalked_ < kFramesOfPractice);
    }

private:
    Ref<GameObject> card_;
    int framesWalked_ = 0;
};

// Up, left, down and right, as they lie on a keyboard.
void addKeys(Widget parent, const std::function<void(Widget key, int direction)>& mark) {
    Widget keys = parent.addColumn("Keys", Theme::kSmallGap).align(Align::center);
    const Sprite cap = Sprite::panel(Theme::kWhite, Theme::kBadgeRadius).withGradient(Theme::kMuted);
    const Widget upper = keys.addRow(), lower = keys.addRow("Row", Theme::kSmallGap);
    for (int direction = 0; direction < 4; ++direction)
        mark((direction == 0 ? upper : lower).addImage("Key", cap).size(kKeySize, kKeySize), direction);
}

void addKeysLesson(Widget corner) {
    Widget card = corner.addGlassPanel("KeysLesson").at(Anchor::bottomLeft).width(kGoalsWidth).hidden();
    // Attached to the corner and not to the card, since it has to go on updating while the card is
    // hidden.
    corner.attach<KeysLesson>(card.object());
    card.addLabel("Walk with the keys", Theme::kHeading).centered().lines(1);
    Widget sets = card.addRow("Sets", Theme::kPadding).align(Align::center);
    addKeys(sets, [](Widget key, int direction) {
        // The direction picks one letter: 0 gives W, 1 gives A, 2 gives S and 3 gives D.
        key.addText("Letter", Theme::kValue).color(Theme::kPanel).text({"WASD"[direction]});
    });
    addKeys(sets, [](Widget key, int direction) {
        // Must keep the order up, left, down, right that `addKeys` counts in.
        constexpr const char* kArrows[] = {"arrow-up", "arrow-left", "arrow-down", "arrow-right"};
        key.addIcon(kArrows[direction], Theme::kPanel);
    });
}

Widget addLowerButton(Widget row, std::string name, std::string_view icon, Role role, Handler onClick) {
    return row.addIconButton(std::move(name), icon, role, std::move(onClick)).size(kLowerButtonSize, kLowerButtonSize);
}

void addLowerButtons(Widget parent, GameUI& hud) {
    Widget group = parent.addLayer("Panel_LowerButtons");
    hud.Panel_LowerButtons = group;
    // The row has its own condition inside the group, which `GameUI` can switch as a whole. The
    // buttons show only when both allow it.
    Widget row = showWhile(group.addRow().at(Anchor::bottomRight), [] { return !inConversation() && !windowIsOpen(); });
    hud.button_PlayerMenu =
        addLowerButton(row, "button_PlayerMenu", "account", Role::neutral, call(hud, &GameUI::open_panel_playerMenu));
    hud.button_Humans = addLowerButton(row, "button_Humans", "account-multiple", Role::neutral,
                                       call(hud, &GameUI::action_openPanelHumans));
    addLowerButton(row, "Button_Minimap", "navigation", Role::neutral, call(hud, &GameUI::action_openNavigation));
    hud.button_MobileMenu = addLowerButton(row, "Button_MobileMenu", "cellphone-android", Role::accent,
                                           call(hud, &GameUI::open_panel_mobile, false));
}

bool freeInsideAPlace() {
    const GameUI& hud = gameUI();
    return avatar().mode_visible != modeVisiblePlayer::none && hud.Panel_Head->activeSelf() && !inConversation() &&
           !hud.tr_mobilePanel && !hud.panel_Moving->activeSelf() && !hud.panel_HomeGoods->activeSelf();
}

} // namespace

void addStreetControls(Widget parent, GameUI& hud, SceneControl& hub) {
    Widget corner = showWhile(parent.addLayer("JoystickCorner"), canWalk);
    addJoystick(corner, hub);
    addKeysLesson(corner);
    addLowerButtons(parent, hud);
    addInsideButtons(parent.addRow().at(Anchor::bottomRight), hud, false);
}

// The flag splits the row into two placements, one for when a window is open and one for when none
// is, so at most one of them shows. Neither is stored in `GameUI`, whose fields keep pointing at
// the lower buttons of the same names.
void addInsideButtons(Widget parent, GameUI& hud, bool besideWindow) {
    Widget row = showWhile(parent.addRow("InsideButtons"),
                           [besideWindow] { return freeInsideAPlace() && windowIsOpen() == besideWindow; });
    addLowerButton(row, "button_Humans", "account-multiple", Role::neutral, call(hud, &GameUI::action_openPanelHumans));
    addLowerButton(row, "Button_MobileMenu", "cellphone-android", Role::accent,
                   call(hud, &GameUI::open_panel_mobile, false));
}

void addMinimap(Widget parent, GameUI& hud, SceneControl& hub) {
    Widget frame = parent.addPanel("panel_Minimap").padding(Theme::kSmallGap).hidden();
    hud.panel_Minimap = frame;
    Widget picture =
        addMap(frame, *hub.camera_minimap_game, kMinimapGround, [] { return avatar().tracking_buildObject; });
    picture.size(kMinimapSize, kMinimapSize);
    // The group takes the clicks over the full touch size, while the disc of 38 is only what is
    // seen. The handler is set before `addImage`, after which the chain speaks of the disc.
    picture.addGroup("button_closeMinimap")
        .at(Anchor::topRight)
        .size(Theme::kTouchSize, Theme::kTouchSize)
        .onClick(call(hud, &GameUI::close_minimap))
        .addImage("Disc", Sprite::circle(Theme::fillOf(Role::danger)))
        .size(38, 38)
        .addIcon("close");
}

} // namespace game::HudParts
