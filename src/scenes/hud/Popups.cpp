/*
 * Builds the popups for choices, notices, rewards and yes-or-no questions, and the dark layer of
 * the tutorial, all hidden at first. `addPopup` stores the backdrop in a `GameUI` field and
 * returns the panel upon it, so switching the backdrop switches the whole popup. The other
 * functions fill that panel and hand its texts, rows and click handlers to a component on the
 * backdrop or, for notices, to `GameUI` itself.
 */
#include "core/Panel_Choices.h"
#include "core/Panel_GetReward.h"
#include "core/Popup_YesNo.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/Pieces.h"

namespace game::HudParts {
namespace {

constexpr float kPopupWidth = 560;
constexpr float kPopupMaxHeight = 640;

// The panel of a popup, over its hidden backdrop, which `field` is given.
Widget addPopup(Widget parent, std::string name, GameUI::Object& field) {
    Widget backdrop = parent.addBackdrop(std::move(name)).hidden();
    // Must be set before returning: the callers attach their components through this field.
    field = backdrop;
    return backdrop.addPanel("Popup")
        .width(kPopupWidth)
        .maxHeight(kPopupMaxHeight)
        .column(Theme::kPadding)
        .padding(Theme::kPopupPadding);
}

void addChoices(Widget parent, GameUI& hud) {
    Widget popup = addPopup(parent, "panel_Choices", hud.panel_Choices);
    addEmblem(popup, "directions-fork", Theme::kBlue);
    // The line that asks has closed by the time the popup shows.
    popup.addText("Question", Theme::kTitle).centered().lines(3);
    Widget rows = popup.addColumn("contentTable");
    // The order of the chain matters. `hidden` applies to the button, and after `child` the calls
    // apply to its text, which is renamed.
    rows.addButton("Choice", "", Role::neutral).hidden().child("Text").named("Name");
    hud.panel_Choices->add<Panel_Choices>().contentTable = rows.object();
}

void addReward(Widget parent, GameUI& hud) {
    Widget popup = addPopup(parent, "panel_GetReward", hud.panel_GetReward);
    // The component goes on the backdrop and not on the panel, so it is switched together with the
    // field.
    auto& reward = hud.panel_GetReward->add<Panel_GetReward>();
    addEmblem(popup, "trophy", Theme::kGold);
    reward.text_infoReward = popup.addText("text_infoReward", Theme::kTitle).centered().lines(3);

    Widget rows = popup.addColumn("contentRewards", Theme::kSmallGap);
    reward.contentRewards = rows.object();
    // The row is a hidden pattern whose children are told apart by name, so "Name" and "Value"
    // should not be renamed lightly.
    Widget row = rows.addCard("Reward").row().align(Align::start).hidden();
    row.addIcon({});
    row.addText("Name", Theme::kName).grow();
    row.addText("Value", Theme::kValue);
    popup.addButton("button_closeReward", "OK", Role::confirm, call(reward, &Panel_GetReward::closePanel));
}

void addInfo(Widget parent, GameUI& hud) {
    Widget popup = addPopup(parent, "popup_Info", hud.popup_Info);
    Widget head = popup.addRow("Head").align(Align::start);
    hud.text_titleInfo = head.addText("text_titleInfo", Theme::kTitle).lines(2).grow();
    head.addCloseButton(call(hud, &GameUI::action_closePopupInfo), "button_closeInfo");
    // The popup's height ends at `kPopupMaxHeight`, so a long text needs a scroller to be read to
    // its end.
    hud.text_textInfo = popup.addScroller("InfoBody").addText("text_textInfo");
    Widget offer = popup.addButton("ButtonsAds", "Watch the video", Role::black).icon("play-circle").hidden();
    // Renamed before the second icon is added below, so that the two can be told apart.
    offer.child("Icon").named("Play");
    offer.addText("Reward", Theme::kButton).text("+2").color(Theme::kGreen);
    offer.addIcon({});
}

void addYesNo(Widget parent, GameUI& hud) {
    Widget popup = addPopup(parent, "popup_YesNo", hud.popup_YesNo);
    auto& question = hud.popup_YesNo->add<Popup_YesNo>();
    Widget head = popup.addRow("Head").align(Align::start);
    question.titleInfo = head.addText("titleInfo", Theme::kTitle).lines(2).grow();
    // Closing calls `closeAction` and not `noAction`, which keeps dismissing the question distinct
    // from answering it with No.
    head.addCloseButton(call(question, &Popup_YesNo::closeAction), "buttonCancel_close");
    question.textInfo = popup.addText("textInfo");

    // Two columns put the answers side by side, in the order in which they are added.
    Widget answers = popup.addGrid("Answers", 2);
    answers.addButton("buttonNo", "No", Role::quiet, call(question, &Popup_YesNo::noAction));
    answers.addButton("buttonYes", "Yes", Role::confirm, call(question, &Popup_YesNo::yesAction));
}

} // namespace

void addPopups(Widget parent, GameUI& hud) {
    hud.layer_DarkLayerTutorial =
        parent.addBackdrop("layer_DarkLayerTutorial").onClick(call(hud, &GameUI::close_darkLayerTutor)).hidden();
    addChoices(parent, hud);
    addInfo(parent, hud);
    addReward(parent, hud);
    addYesNo(parent, hud);
}

} // namespace game::HudParts
