/*
 * Builds the contacts screen: a list of people with small portraits, and beside it a card for one
 * person with a large figure, two feelings and the buttons to call or delete. Both halves store
 * their parts in the panel, which fills them and handles the clicks.
 */
#include "panels/Panel_Contacts.h"
#include "platform/ui/ModelView.h"
#include "scenes/kit/FigureView.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr float kPortraitSize = 68;
// The share given to addFigureView for the portraits, where the large card gives 1.
constexpr float kShareInPortrait = 0.27f;
constexpr float kDetailsWidth = 250;

void addList(Widget body, Panel_Contacts& contacts) {
    const ListWidget list = body.addVerticalList("contentContacts");
    list.view.grow(0.6f);
    contacts.contentContacts = list.content.object();
    list.item.padding({Theme::kGap, Theme::kSmallGap});
    // Not growing keeps the portrait a fixed square, so the name beside it takes the spare width.
    addFigureView(list.item, kShareInPortrait).grow(0).size(kPortraitSize, kPortraitSize).sprite(Theme::well());
    list.item.addText("Name", Theme::kName).grow();
    addEmptyNote(list.content, "account-multiple", "Talk to people in the city and take their numbers.");
}

// Returns the text for the value, not the row, so that callers can store it in the panel directly.
// The label grows and pushes that value to the far end.
Widget addFeeling(Widget details, std::string name, std::string label, std::string_view icon, Color color) {
    Widget row = details.addWell("Feeling").row(Theme::kSmallGap).padding(Theme::kGap).align(Align::start);
    row.addIcon(icon, color);
    row.addLabel(std::move(label), Theme::kCaption).lines(1).grow();
    return row.addText(std::move(name), Theme::kValue).color(color);
}

void addCard(Widget body, Panel_Contacts& contacts) {
    Widget card = body.addCard("panel_InfoContact").row().grow();
    contacts.panel_InfoContact = card;
    const Widget figure = addFigureView(card, 1);
    // Only the large figure is set live. The portraits in the list keep the view's default.
    figure.get<ModelView>().live = true;
    // Looked up as "Point" first, then renamed, so a later search for "Point" in this figure would
    // not find it.
    contacts.positionContactObject = figure.child("Point").named("positionContactObject");

    Widget details = card.addColumn("Details").width(kDetailsWidth);
    contacts.text_name = details.addText("text_name", Theme::kTitle);
    contacts.text_countSympathy = addFeeling(details, "text_countSympathy", "Sympathy", "heart", Theme::kPink);
    contacts.text_countFriendly = addFeeling(details, "text_countFriendly", "Friendship", "emoticon", Theme::kGold);
    details.addSpacer();
    // Neither this button nor the next is stored in the panel, which learns of them only through
    // their actions.
    details.addButton("button_call", "Call", Role::confirm, call(contacts, &Panel_Contacts::callContactAction))
        .icon("phone");
    details
        .addButton("button_deleteContact", "Delete", Role::danger, call(contacts, &Panel_Contacts::deleteContactAction))
        .icon("delete");
}

} // namespace

void buildContactsScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& contacts = screen.add<Panel_Contacts>();
    const Widget window(screen);
    window.addHeader("Contacts", call(contacts, &Panel_Contacts::closePanel));
    Widget body = window.addRow("Body").grow();
    addList(body, contacts);
    addCard(body, contacts);
}

} // namespace game
