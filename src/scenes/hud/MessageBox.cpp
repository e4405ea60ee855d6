#include "core/Panel_Dialog.h"
#include "panels/Panel_BuildActions.h"
#include "scenes/hud/HudParts.h"

namespace game::HudParts {
namespace {

// Fits between the goals and the door card, and between the joystick and the lower buttons.
constexpr float kBoxWidth = 608;

bool screenIsOpen() {
    const GameUI& hud = gameUI();
    for (const auto& screen : {hud.panel_HomeGoods, hud.panel_CarRealership, hud.panel_Humans, hud.panel_Moving,
                               hud.panel_Navigation, hud.panel_PlayerMenu, hud.Panel_MobileMenu})
        if (screen->activeSelf())
            return true;
    return windowIsOpen() ||
           hud.panel_BuildActions->get<Panel_BuildActions>()->panel_info_manage_company->activeInHierarchy();
}

// Keeps the message box away from whatever the player may have to press.
class MessageDock final : public Component {
public:
    MessageDock(GameObject& view, GameObject& overlay) : view_(view), overlay_(overlay) {}

    void onRealTimeUpdate() override {
        const bool up = screenIsOpen();
        GameObject* dock = up ? overlay_ : view_;
        if (object().parent() == dock)
            return;
        object().setParent(dock, false);
        Widget(object()).at(up ? Anchor::top : Anchor::bottom, up ? Theme::kSmallGap : 0);
    }

private:
    Ref<GameObject> view_;
    Ref<GameObject> overlay_;
};

} // namespace

void addMessageBox(Widget view, Widget overlay, GameUI& hud) {
    Widget box = view.addPanel("panel_dialog").row(0).at(Anchor::bottom).width(kBoxWidth).hidden();
    box.padding({Theme::kPanelRadius, Theme::kSmallGap, 0, Theme::kGap}).align(Align::start);
    box.attach<MessageDock>(view.object(), overlay.object());
    auto& dialog = box.attach<Panel_Dialog>();
    hud.panel_dialog = dialog;

    Widget texts = box.addColumn("Texts", 0).grow();
    dialog.titleInfo = texts.addText("titleInfo", Theme::kHeading).lines(1);
    dialog.textInfo = texts.addText("textInfo", Theme::kBody).maxHeight(260);
    box.addGroup("button_closeMessage")
        .size(Theme::kTouchSize, Theme::kTouchSize)
        .onClick(call(dialog, &Panel_Dialog::closePanel, false))
        .addIcon("close", Theme::kMuted);

    // The hero speaks the tutorial's lines in this box, so no character of its own ever shows.
    hud.panel_CharacterTutorial = view.addGroup("panel_CharacterTutorial").hidden();
}

} // namespace game::HudParts
