#include "core/Panel_Dialog.h"
#include "scenes/hud/HudParts.h"

namespace game::HudParts {
namespace {

// Fits between the goals and the door card, and between the joystick and the lower buttons.
constexpr float kBoxWidth = 608;
constexpr float kTextMaxHeight = 420;

// Where the box stands. Each place is clear of the top row and of whatever the player may have to press.
struct Dock {
    // Otherwise it stands in the view, and so above the bar of a place.
    bool overScreens = true;
    Anchor anchor = Anchor::bottom;
    Insets margin;
    float width = kBoxWidth;
};

constexpr float kUnderTravelTitle = kScreenMargin.top + Theme::kTouchSize + 2 * Theme::kGap;

constexpr Dock kAtTheFoot{.overScreens = false};
constexpr Dock kOverTheCar{.overScreens = false, .anchor = Anchor::top};
constexpr Dock kBesideAWindow{.anchor = Anchor::bottomLeft, .margin = Theme::kMargin, .width = kGoalsWidth};
constexpr Dock kOnTheMap{.anchor = Anchor::bottomRight, .margin = Theme::kMargin + Theme::kPadding + Theme::kSmallGap};
constexpr Dock kOverTheRide{.anchor = Anchor::topRight, .margin = {0, kUnderTravelTitle, Theme::kMargin, 0}};
constexpr Dock kBesideTheHero{.anchor = Anchor::topRight, .margin = {Theme::kMargin, Theme::kSmallGap}};

const Dock& freeDock() {
    const GameUI& hud = gameUI();
    if (hud.panel_PlayerMenu->activeSelf())
        return kBesideTheHero;
    if (hud.panel_Navigation->activeSelf())
        return kOnTheMap;
    if (hud.panel_Moving->activeSelf())
        return kOverTheRide;
    if (onlyLeftSideIsFree())
        return kBesideAWindow;
    return hud.panel_CarRealership->activeSelf() ? kOverTheCar : kAtTheFoot;
}

class MessageDock final : public Component {
public:
    MessageDock(GameObject& view, GameObject& overlay) : view_(view), overlay_(overlay) {}

    void onRealTimeUpdate() override {
        const Dock& dock = freeDock();
        if (std::exchange(dock_, &dock) == &dock)
            return;
        object().setParent(dock.overScreens ? overlay_ : view_, false);
        Widget(object()).at(dock.anchor, dock.margin).width(dock.width);
    }

private:
    Ref<GameObject> view_;
    Ref<GameObject> overlay_;
    const Dock* dock_ = &kAtTheFoot;
};

} // namespace

void addMessageBox(Widget view, Widget overlay, GameUI& hud) {
    Widget box = view.addPanel("panel_dialog").column(0).at(Anchor::bottom).width(kBoxWidth).hidden();
    box.padding({Theme::kPadding, Theme::kSmallGap, Theme::kPadding, Theme::kGap});
    box.attach<MessageDock>(view.object(), overlay.object());
    auto& dialog = box.attach<Panel_Dialog>();
    hud.panel_dialog = dialog;

    Widget head = box.addRow("Head").padding({0, 0, Theme::kIconSize + Theme::kSmallGap, 0});
    dialog.titleInfo = head.addText("titleInfo", Theme::kHeading).lines(2).grow();
    dialog.textInfo = box.addText("textInfo", Theme::kBody).maxHeight(kTextMaxHeight);
    addCornerButton(box, "button_closeMessage", "close", call(dialog, &Panel_Dialog::closePanel, false));

    // The hero speaks the tutorial's lines in this box, so no character of its own ever shows.
    hud.panel_CharacterTutorial = view.addGroup("panel_CharacterTutorial").hidden();
}

} // namespace game::HudParts
