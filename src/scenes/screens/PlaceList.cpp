/*
 * Builds a filterable list of places for a screen's side column, and maps building types to icon
 * names. The filter buttons call the panel's selectionAction with their type, and the panel
 * receives the list's content, the focus marks and a styling function. The row template and that
 * function belong together: the template makes the emblem without a picture, and stylePlaceRow
 * finds it by name to give it its sprites.
 */
#include "scenes/screens/PlaceList.h"

#include "data/Build.h"
#include "panels/PlaceListPanel.h"
#include "scenes/district/TownPlan.h"
#include "scenes/kit/Pieces.h"

namespace game {
namespace {

constexpr float kEmblemSize = 44;
constexpr float kMarkerSize = 22;

// The type serves both as the argument of selectionAction and as an index, while the name becomes
// the button's object name.
struct Filter {
    int type;
    const char* name;
    const char* icon;
    Color color;
};

// clang-format off
constexpr Filter kFilters[] = {
    {DataGame::kAllPlaces,     "button_allPlaces",          "map-marker-multiple", Theme::kWhite},
    {DataGame::kWorkPlaces,    "button_workAndMyCompanies", "briefcase",           Theme::kBlue},
    {DataGame::kEatingPlaces,  "button_food",               "silverware-variant",  Theme::kOrange},
    {DataGame::kDatePlace,     "button_date",               "heart",               Theme::kPink},
    {DataGame::kHomes,         "button_homes",              "home",                Theme::kGreen},
    {DataGame::kLeisurePlaces, "button_fun",                "star",                Theme::kPurple},
};
// clang-format on

void stylePlaceRow(GameObject& row, const Build& place) {
    // Parts are looked up by name, so the row must have the shape made in addPlaceList, with an
    // Icon inside Emblem. Both sprites follow from typeBuild: the plate takes the map's colour for
    // it, the icon comes from iconOf.
    Widget emblem = Widget(row).child("Emblem").sprite(Sprite::panel(mapColorOf(place.typeBuild), Theme::kBadgeRadius));
    emblem.child("Icon").sprite(Sprite::icon(iconOf(place.typeBuild), Theme::kWhite));
}

void addFilters(Widget column, PlaceListPanel& panel) {
    Widget filters = column.addRow("Filters", Theme::kSmallGap);
    for (const Filter& filter : kFilters) {
        Widget button = filters.addImage(filter.name, Theme::card()).height(Theme::kTouchSize).grow();
        button.onClick(call(panel, &PlaceListPanel::selectionAction, filter.type)).addIcon(filter.icon, filter.color);
        // The mark is stored under the filter's type and not its position in the table, so two
        // filters may not share a type, and each type must be a valid index of
        // focus_selectionButton.
        panel.focus_selectionButton[filter.type] =
            button.addFocus().named(format("focus_selectionButton_{}", filter.type));
    }
}

} // namespace

// clang-format off
std::string_view iconOf(typeBuilds type) {
    using enum typeBuilds;
    switch (type) {
    case apartment: case house: return "home";
    case hotel:                 return "hotel";
    case supermarket:           return "cart";
    case bookstore:             return "book-open-variant";
    case butik:                 return "hanger";
    case barbershop:            return "content-cut";
    case carDealirship:         return "car";
    case gasStation:            return "gas-station";
    case fastfood:              return "food";
    case cafe:                  return "coffee";
    case restaurant:            return "silverware-variant";
    case bar:                   return "martini";
    case nightClub:             return "music-note";
    case office:                return "briefcase";
    case university:            return "school";
    case hospital:              return "hospital";
    case fitness:               return "dumbbell";
    case gameClub:              return "gamepad-variant";
    case bowling:               return "bowling";
    case cinema:                return "movie";
    case theatre:               return "theater";
    case aquaPark:              return "swim";
    case casino:                return "cards-playing-outline";
    case park:                  return "pine-tree";
    case iceRink:               return "star";
    // Types without a case of their own get the bank icon, so a newly added type looks like a bank
    // until it is listed above.
    default:                    return "bank";
    }
}
// clang-format on

Widget addPlaceList(Widget column, PlaceListPanel& panel) {
    addFilters(column, panel);
    const ListWidget list = column.addVerticalList("contentTable");
    panel.contentTable = list.content.object();
    panel.stylePlaceRow = stylePlaceRow;
    addEmptyNote(list.content, "map-marker-off", "There are no places to go to here.");

    Widget row = list.item.padding({Theme::kGap, Theme::kSmallGap}).align(Align::start);
    row.addGroup("Emblem").size(kEmblemSize, kEmblemSize).addIcon({});
    Widget names = row.addColumn("Names", 0).grow();
    names.addText("NamePlace", Theme::kName).lines(1);
    names.addText("ExtraText", Theme::kCaption).lines(2);
    Widget markers = row.addRow("GroupTypePlaces", 0);
    // All three markers are in the template and none is hidden here, so whoever fills a row must
    // hide those that do not apply.
    markers.addIcon("home", Theme::kGreen, kMarkerSize).named("home");
    markers.addIcon("briefcase", Theme::kBlue, kMarkerSize).named("work");
    markers.addIcon("chart-line", Theme::kGold, kMarkerSize).named("company");
    return row;
}

} // namespace game
