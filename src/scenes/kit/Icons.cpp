/*
 * Fills a picture holder with sprites from three constant tables. Two of them pair a pointer to a
 * Sprite member with what is to be drawn there, so one loop serves a whole table and a new picture
 * takes one more row. The third is an ordered list of roles, whose sprites are appended to a list
 * instead of being put into named fields.
 */
#include "scenes/kit/Icons.h"

#include "core/DataUI.h"
#include "scenes/kit/Theme.h"

namespace game {
namespace {

using namespace Theme;

// The member pointer says which field to fill without naming a holder; `pictures.*row.field` in
// fillPictures binds it to one.
struct IconRow {
    Sprite DataUI::*field;
    std::string_view name;
    Color color;
};

// clang-format off
constexpr IconRow kIcons[] = {
    {&DataUI::icon_lock,      "lock",                 kMuted},
    {&DataUI::icon_unlock,    "lock-open",            kGreen},
    {&DataUI::icon_job,       "briefcase",            kBlue},
    {&DataUI::icon_book,      "book-open-variant",    kOrange},
    {&DataUI::icon_food,      "silverware-variant",   kOrange},
    {&DataUI::icon_groceries, "cart",                 kGreen},
    {&DataUI::icon_profit,    "trending-up",          kGreen},
    {&DataUI::icon_expense,   "trending-down",        kRed},
    {&DataUI::icon_intellect, "lightbulb",            kYellow},
    {&DataUI::icon_attr,      "heart",                kPink},
    {&DataUI::icon_rhetoric,  "message-text",         kBlue},
    {&DataUI::icon_popul,     "star",                 kGold},
    {&DataUI::icon_totalWork, "briefcase",            kBlue},
    {&DataUI::icon_sales,     "tag",                  kRed},
    {&DataUI::icon_it,        "laptop",               kBlue},
    {&DataUI::icon_design,    "palette",              kPurple},
    {&DataUI::icon_business,  "chart-line",           kGreen},
    {&DataUI::icon_music,     "music-note",           kPurple},
    {&DataUI::icon_money,     "cash-multiple",        kGreen},
};

// The fields are named by hue and the roles mostly by purpose, so this table joins the two:
// button_blue, for instance, is drawn with the fill of Role::neutral.
constexpr std::pair<Sprite DataUI::*, Role> kButtons[] = {
    {&DataUI::button_green,      Role::confirm},
    {&DataUI::button_blue,       Role::neutral},
    {&DataUI::button_light_blue, Role::sky},
    {&DataUI::button_red,        Role::danger},
    {&DataUI::button_yellow,     Role::yellow},
    {&DataUI::button_orange,     Role::accent},
    {&DataUI::button_black,      Role::black},
    {&DataUI::button_brown,      Role::brown},
    {&DataUI::button_gray,       Role::gray},
    {&DataUI::button_purple,     Role::purple},
};
// clang-format on

constexpr Role kDistrictFlags[] = {Role::confirm, Role::neutral, Role::purple, Role::accent, Role::danger};

} // namespace

// Meant for one call per holder. Icons and buttons are assigned, so another call would just
// replace them, but the flags are appended, and another call would add five more.
void fillPictures(DataUI& pictures) {
    for (const IconRow& row : kIcons)
        pictures.*row.field = Sprite::icon(row.name, row.color);
    for (const auto& [field, role] : kButtons)
        pictures.*field = button(role);
    // The order of kDistrictFlags becomes the order in the list: on an empty list the confirm fill
    // lands at index 0 and the danger fill at index 4.
    for (const Role role : kDistrictFlags)
        pictures.list_titleFlags.push_back(Sprite::panel(fillOf(role), kBadgeRadius));
}

} // namespace game
