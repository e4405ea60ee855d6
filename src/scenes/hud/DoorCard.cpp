/*
 * Builds the card for a building's door and, beside it, the window for managing a company. Both
 * hang under one hidden root that carries the `Panel_BuildActions`. The helpers store their
 * objects in its fields and bind the buttons to its actions, so it must be attached before any of
 * them runs. The groups share one scrolling list.
 */
#include "panels/Panel_BuildActions.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/ShownWhile.h"
#include "scenes/screens/Screens.h"
#include "world/BuildObject.h"

namespace game::HudParts {
namespace {

using Door = Panel_BuildActions;

constexpr float kManagementWidth = 592;
// Both the inset of the dark face and the cut in its corner radius, so that its corners follow
// those of the button around it. Change the two together.
constexpr float kRim = 3;

// A button over a line that tells what it costs or takes. Returns the line's text.
Widget addNotedButton(Widget group, std::string name, std::string label, std::string_view icon, Role role,
                      Handler onClick, std::string noteName) {
    // Button and note become neighbours in `group`, in this order. The text is returned so that
    // the caller can colour it and store it with the door.
    group.addButton(std::move(name), std::move(label), role, withClick(std::move(onClick))).icon(icon);
    return group.addText(std::move(noteName), Theme::kName).centered();
}

void addHours(Widget groups, Door& door) {
    Widget notice = groups.addWell("panel_info_time").row().align(Align::start);
    door.panel_info_time = notice;
    notice.addIcon("clock", Theme::kRed);
    // The label takes the spare width and so pushes the hours to the far end of the row.
    notice.addLabel("Closed", Theme::kName).color(Theme::kRed).grow();
    door.text_workTime = notice.addText("text_workTime", Theme::kName);
}

void addEntries(Widget groups, Door& door) {
    Widget visit = groups.addColumn("panel_info_visit");
    door.panel_info_visit = visit;
    Widget button = visit.addButton("Button_Visit", "Visit", Role::confirm,
                                    withClick(call(door, &Door::action_visitPlace, true, false)));
    // The field gets the button itself, so the fee is written in the caption and not on a line
    // below, as the rent is.
    door.text_priceVisit = button;
    // A fee is written in red, which cannot be read on green.
    Widget darkFace = button.addImage("DarkFace", Theme::well(Theme::kCardRadius - kRim)).fill(kRim);
    // As the last child the face would be drawn over the caption. As the first it lies beneath.
    darkFace.object().setSiblingIndex(0);
    // The building is tested first because the door may have none yet. A fee of 0 leaves the
    // button green; a fee of 1 already darkens it.
    showWhile(darkFace, [card = Ref<Door>(door)] { return card->build_obj && card->build_obj->priceVisit > 0; });

    Widget work = groups.addColumn("panel_info_work");
    door.panel_info_work = work;
    work.addButton("ButtonWork", "Work", Role::neutral, withClick(call(door, &Door::action_workPlace)))
        .icon("briefcase");
}

// The rent, the household items and the offer each get a column, while cancelling is a bare button
// that serves as its own group.
void addHomeGroups(Widget groups, Door& door, SceneControl& hub) {
    Widget rent = groups.addColumn("panel_info_rent", Theme::kSmallGap);
    door.panel_info_rent = rent;
    door.text_priceRenting = addNotedButton(rent, "Button_RentRealty", "Rent", "key", Role::confirm,
                                            call(door, &Door::action_rentRealty), "text_priceRenting")
                                 .color(Theme::kYellow);

    Widget items = groups.addColumn("panel_info_items", Theme::kSmallGap);
    door.panel_info_items = items;
    door.text_freePlaceForItems =
        addNotedButton(items, "Button_Buy_household_items", "Household items", "sofa", Role::neutral,
                       call(door, &Door::action_buyItems), "text_freePlaceForItems")
            .color(Theme::kMuted);

    // The field holds the button, so switching the group off hides the button itself, with no
    // empty column left behind.
    door.panel_info_cancel_rent = groups.addButton("panel_info_cancel_rent", "Cancel the rent", Role::danger,
                                                   withClick(call(door, &Door::action_cancelRentRealty)));

    Widget offer = groups.addColumn("panel_info_buy_realty").hidden();
    door.panel_info_buy_realty = offer;
    // The same builder fills the company's offer further down. Each call gets a parent of its own,
    // so the two offers are separate objects.
    buildOfferScreen(offer.object(), hub);
}

void addCompanyGroups(Widget groups, Door& door, SceneControl& hub) {
    door.panel_info_open_company = groups
                                       .addButton("panel_info_open_company", "Buy company", Role::quiet,
                                                  withClick(call(door, &Door::action_buyCompany)))
                                       .icon("domain");
    door.panel_info_open_manage_company = groups
                                              .addButton("panel_info_open_manage_company", "Management", Role::accent,
                                                         withClick(call(door, &Door::action_managementCompany)))
                                              .icon("domain");

    Widget offer = groups.addColumn("panel_info_company").hidden();
    door.panel_info_company = offer;
    buildOfferScreen(offer.object(), hub);
    // Added after the offer's content, so that it stands below it. It calls the same action as the
    // close button of the management window.
    offer.addButton("button_closeOffer", "Back", Role::quiet, withClick(call(door, &Door::action_closeCompany)));
}

void addFittingRooms(Widget groups, Door& door, SceneControl& hub) {
    // The field must be set first, since the next line reaches the column through it. The salon
    // below follows the same order.
    door.panel_info_boutique = groups.addColumn("panel_info_boutique").hidden();
    buildBoutiqueScreen(*door.panel_info_boutique, hub);
    door.panel_info_beauty_salon = groups.addColumn("panel_info_beauty_salon").hidden();
    buildSalonScreen(*door.panel_info_beauty_salon, hub);

    Widget exit = groups.addColumn("panel_info_exit");
    door.panel_info_exit = exit;
    exit.addButton("ButtonExit", "Exit", Role::danger, withClick(call(door, &Door::action_exit))).icon("exit-to-app");
}

void addManagement(Widget parent, Door& door, SceneControl& hub) {
    Widget panel = parent.addPanel("ManagementWindow").width(kManagementWidth);
    panel.addHeader("Management", withClick(call(door, &Door::action_closeCompany)));
    door.panel_info_manage_company = panel.addColumn("panel_info_manage_company").grow().hidden();
    buildCompanyScreen(*door.panel_info_manage_company, hub);
    // The window follows the switch of the area inside it, so whoever opens the area opens the
    // window too. This has to be `activeSelf`: `activeInHierarchy` is false under a hidden window,
    // which could then never appear again.
    showWhile(panel, [area = door.panel_info_manage_company] { return area->activeSelf(); });
}

} // namespace

// The root starts hidden, and with it everything below, whatever the switches of the single groups
// say.
void addDoorCard(Widget parent, GameUI& hud, SceneControl& hub) {
    Widget root = parent.addRow("panel_BuildActions").hidden();
    hud.panel_BuildActions = root;
    auto& door = root.attach<Door>();
    // Comes before the card so that the window stands to the left of it in the row.
    addManagement(root, door, hub);

    // The card's width is fixed to the one that the two shop panels of the HUD use as well.
    Widget card = root.addColumn().addPanel("panel_info_build").width(kDoorCardWidth);
    door.panel_info_build = card;
    Widget heading = card.addColumn("Heading", 0);
    door.text_buildName = heading.addText("text_buildName", Theme::kTitle);
    door.text_companyName = heading.addText("text_companyName", Theme::kName).color(Theme::kBlue);

    Widget groups = card.addScroller("DoorGroups");
    // The lane of the list's thumb is part of the card's padding, so that the buttons stand in the middle.
    card.get<LayoutGroup>().padding.right -= groups.get<LayoutGroup>().padding.right;
    // The order of these calls is the order of the groups in the list, from the top down.
    addHours(groups, door);
    addEntries(groups, door);
    addHomeGroups(groups, door, hub);
    addCompanyGroups(groups, door, hub);
    addFittingRooms(groups, door, hub);
}

} // namespace game::HudParts
