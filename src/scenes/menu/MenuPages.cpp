/*
 * Builds the pages shared by the two menus. Actions that both menus have in common are bound to
 * MenuPanel here, and those that differ come in as handlers. Each page function also stores its
 * page in the panel, which can then show and hide it.
 */
#include "scenes/menu/MenuPages.h"

#include "panels/MenuPanel.h"
#include "platform/ui/Slider.h"

namespace game {
namespace {

constexpr float kPageWidth = 468;
constexpr float kLinkHeight = 92;

// The card itself becomes the button. Its height is fixed and it grows in width, so the links
// share the row.
void addLink(Widget row, std::string name, std::string label, std::string_view icon, Color color, Handler onClick) {
    Widget link = row.addCard(std::move(name)).padding(Theme::kSmallGap).height(kLinkHeight).grow();
    link.align(Align::center).onClick(std::move(onClick)).addIcon(icon, color);
    link.addLabel(std::move(label), Theme::kSmall).centered();
}

} // namespace

// The wider padding replaces the one from addPanel. A caller has to show the page, as it starts
// hidden.
Widget addMenuPage(Widget parent, std::string name) {
    return parent.addPanel(std::move(name)).width(kPageWidth).padding(Theme::kPadding + Theme::kSmallGap).hidden();
}

void addMenuEntries(Widget page, MenuPanel& menu, Handler onNewGame) {
    page.addButton("button_NewGame", "New game", Role::neutral, std::move(onNewGame)).icon("account-plus");
    page.addButton("button_Settings", "Settings", Role::quiet, call(menu, &MenuPanel::settingsAction)).icon("settings");
    page.addDivider();
    Widget links = page.addRow("Links");
    addLink(links, "button_Feedback", "Feedback", "email", Theme::kBlue, call(menu, &MenuPanel::writeEmailDeveloper));
    addLink(links, "button_Review", "Rate us", "star", Theme::kGold, call(menu, &MenuPanel::writeReview));
    addLink(links, "button_OtherGames", "Other games", "gamepad-variant", Theme::kPurple,
            call(menu, &MenuPanel::otherGames));
}

void addQuestionPage(Widget parent, MenuPanel& menu, Handler onYes) {
    // column() is called again on the finished panel to widen the spacing between its lines.
    Widget page = addMenuPage(parent, "panel_questionNewGame").column(Theme::kPadding);
    menu.panel_questionNewGame = page;
    page.addLabel("New game", Theme::kTitle).centered();
    page.addLabel("A new character will replace your saved game. Are you sure?").centered();
    Widget answers = page.addRow("Answers");
    answers.addButton("button_No", "No", Role::quiet, call(menu, &MenuPanel::noNewGameAction)).grow();
    answers.addButton("button_Yes", "Yes", Role::danger, std::move(onYes)).grow();
}

void addSettingsPage(Widget parent, MenuPanel& menu, Handler onSoundMoved, Handler onClose) {
    Widget page = addMenuPage(parent, "panel_settings");
    menu.panel_settings = page;
    page.addHeader("Settings", std::move(onClose));
    Widget card = page.addCard("Sound").padding(Theme::kPadding);
    card.addLabel("Sound", Theme::kName);
    Widget row = card.addRow();
    row.addIcon("volume-off", Theme::kMuted);
    // The slider takes the width that the two icons leave, and the menu keeps it to read or set
    // the level.
    menu.SliderSound = row.addSlider("SliderSound", std::move(onSoundMoved)).grow();
    row.addIcon("volume-high");
}

} // namespace game
