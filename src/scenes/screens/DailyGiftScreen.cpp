/*
 * Builds the week of daily gifts as two rows of cards, one card for each day of the streak. addDay
 * makes a card, gathers the parts that change into a Day, and returns it for the panel's list. The
 * sums, the points and which gifts are taken are left to the panel, while the day numbers and
 * emblems are set here.
 */
#include "panels/Panel_DailyGift.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

// The look of one day's gift. The table holds them in order of days, so day 1 is at index 0.
struct Wrapping {
    const char* icon;
    Color color;
};

// clang-format off
constexpr Wrapping kWrappings[DailyGiftManager::kStreakDays] = {
    {"cash",          Theme::kGreen},
    {"cash-multiple", Theme::kGreen},
    {"wallet",        Theme::kBlue},
    {"gift",          Theme::kOrange},
    {"gift",          Theme::kPink},
    {"gift",          Theme::kPurple},
    {"crown",         Theme::kGold},
};
// clang-format on

constexpr int kDaysInFirstRow = 4;

Panel_DailyGift::Day addDay(Widget row, int number) {
    const Wrapping& wrapping = kWrappings[number - 1];
    // The last day's card grows twice as much. With seven days, the second row then weighs 1 + 1 +
    // 2 = 4, the same as the four cards above, so the columns roughly line up.
    Widget card =
        row.addCard(format("gift_{}", number)).column(0).grow(number == DailyGiftManager::kStreakDays ? 2 : 1);
    Widget title = card.addRow("Title", Theme::kSmallGap).align(Align::center);
    title.addLabel("Day", Theme::kHeading);
    title.addText("Number", Theme::kHeading).text(numberText(number));
    addEmblem(card, wrapping.icon, wrapping.color).grow();

    Widget contents = card.addRow("Contents", Theme::kSmallGap).align(Align::center);
    Panel_DailyGift::Day day;
    day.text_money = contents.addText(format("text_money_{}", number), Theme::kValue).color(Theme::kGreen);
    Widget points = contents.addBadge(format("points_{}", number), "star", Theme::kWhite);
    day.points = points;
    // The badge calls its parts "Icon" and "Text". They are found by those names before getting
    // numbered ones.
    day.image_points = points.child("Icon").named(format("image_points_{}", number));
    day.text_value_points = points.child("Text").named(format("text_value_points_{}", number));

    // Comes after the contents and fills the card, so the shade and its check mark cover the gift.
    Widget taken = card.addImage(format("clearGift_{}", number), Theme::shade(Theme::kCardRadius)).fill();
    taken.addImage("Seal", Theme::button(Role::confirm)).size(72, 72).addIcon("check", Theme::kWhite, 48);
    day.clearGift = taken;
    day.focusGift = card.addFocus()
                        .sprite(Sprite::outline(Theme::kGold, 3, Theme::kCardRadius))
                        .named(format("focusGift_{}", number));
    return day;
}

} // namespace

void buildDailyGiftScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& gifts = screen.add<Panel_DailyGift>();
    Widget window = screen;
    window.addHeader("Daily gifts", call(gifts, &Panel_DailyGift::closePanel_Gifts));
    Widget first = window.addRow("FirstDays").grow();
    Widget last = window.addRow("LastDays").grow();
    // Day 4 still goes in the first row and day 5 opens the second, stored as days[3] and days[4].
    for (int number = 1; number <= DailyGiftManager::kStreakDays; ++number)
        gifts.days[number - 1] = addDay(number <= kDaysInFirstRow ? first : last, number);
    window.addLabel("Come back every day for a bigger gift. Miss a day, and the week starts again.", Theme::kCaption)
        .centered();
}

} // namespace game
