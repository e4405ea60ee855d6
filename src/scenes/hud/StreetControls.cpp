#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/DefaultsData.h"
#include "platform/ui/PointerArea.h"
#include "scenes/hud/HudParts.h"
#include "scenes/hud/Map.h"
#include "scenes/kit/ShownWhile.h"
#include "world/ManagerJoystick.h"

namespace game::HudParts {
namespace {

constexpr float kJoystickSize = 184;
constexpr float kKnobSize = 80;
constexpr float kLowerButtonSize = 66;
constexpr float kMinimapSize = 220;
constexpr Vec2 kMinimapGround{110};

bool canWalk() {
    return avatar().mode_visible == modeVisiblePlayer::none && hub().type_place == TypePlace::main &&
           !DefaultsData::introMode;
}

void addJoystick(Widget parent, SceneControl& hub) {
    Widget corner = showWhile(parent.addLayer("JoystickCorner"), canWalk);
    const Sprite pad = Sprite::circle(Theme::kPanel.withAlpha(0.35f)).withBorder(3, Theme::kWhite.withAlpha(0.55f));
    Widget joystick = corner.addImage("managerJoystick", pad).size(kJoystickSize, kJoystickSize);
    joystick.at(Anchor::bottomLeft, {2 * Theme::kMargin, Theme::kGap});
    const Sprite knob = Sprite::circle(Theme::kWhite).withGradient(Theme::kMuted);
    joystick.addImage("imgJoysstick", knob.withShadow(10, Theme::kWell.withAlpha(0.5f), 3)).size(kKnobSize, kKnobSize);
    joystick.attach<PointerArea>();
    hub.managerJoystick = joystick.attach<ManagerJoystick>();
}

void addLowerButtons(Widget parent, GameUI& hud) {
    Widget group = parent.addLayer("Panel_LowerButtons");
    hud.Panel_LowerButtons = group;
    Widget row = showWhile(group.addRow().at(Anchor::bottomRight), [] { return !inConversation() && !windowIsOpen(); });
    const auto add = [&row](std::string name, std::string_view icon, Role role, Handler onClick) {
        return row.addIconButton(std::move(name), icon, role, std::move(onClick))
            .size(kLowerButtonSize, kLowerButtonSize);
    };
    hud.button_PlayerMenu =
        add("button_PlayerMenu", "account", Role::neutral, call(hud, &GameUI::open_panel_playerMenu));
    hud.button_Humans =
        add("button_Humans", "account-multiple", Role::neutral, call(hud, &GameUI::action_openPanelHumans));
    add("Button_Minimap", "navigation", Role::neutral, call(hud, &GameUI::action_openNavigation));
    hud.button_MobileMenu =
        add("Button_MobileMenu", "cellphone-android", Role::accent, call(hud, &GameUI::open_panel_mobile, false));
}

} // namespace

void addStreetControls(Widget parent, GameUI& hud, SceneControl& hub) {
    addJoystick(parent, hub);
    addLowerButtons(parent, hud);
}

void addMinimap(Widget parent, GameUI& hud, SceneControl& hub) {
    Widget frame = parent.addPanel("panel_Minimap").padding(Theme::kSmallGap).hidden();
    hud.panel_Minimap = frame;
    Widget picture =
        addMap(frame, *hub.camera_minimap_game, kMinimapGround, [] { return avatar().tracking_buildObject; });
    picture.size(kMinimapSize, kMinimapSize);
    picture.addGroup("button_closeMinimap")
        .at(Anchor::topRight)
        .size(Theme::kTouchSize, Theme::kTouchSize)
        .onClick(call(hud, &GameUI::close_minimap))
        .addImage("Disc", Sprite::circle(Theme::fillOf(Role::danger)))
        .size(38, 38)
        .addIcon("close");
}

} // namespace game::HudParts
