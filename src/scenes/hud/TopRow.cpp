/*
 * Builds the top row: bars for energy, mood and food, then the statuses, then the clock with the
 * balance and the pause button. The texts, bars and panels are stored in `GameUI` fields, through
 * which their values and visibility can be changed later. The left part grows into whatever width
 * the head leaves, so the bars absorb changes in the length of the balance.
 */
#include "platform/ui/Slider.h"
#include "scenes/hud/HudParts.h"
#include "scenes/kit/ShownWhile.h"

namespace game::HudParts {
namespace {

// The bars give way when many statuses and a long balance fill the row.
constexpr float kNeedsWidth = 410;
// The width is a lower limit for the bar, while the height is fixed.
constexpr Vec2 kLeastBarSize{32, 16};

Widget addStrip(Widget parent, std::string name, float spacing, float sidePadding) {
    return parent.addGlassPanel(std::move(name)).row(spacing).padding({sidePadding, 0}).align(Align::center);
}

// Returns the bar and not the row around it, because the bar is what the `GameUI` field needs. Row
// and bar both grow, so the three needs share the strip's spare width, down to 32 for each bar.
Widget addNeed(Widget needs, std::string name, std::string_view icon, Color color) {
    Widget need = needs.addRow("Need", Theme::kSmallGap).align(Align::start).grow();
    need.addIcon(icon, color);
    return need.addBar(std::move(name), color).size(kFit, kLeastBarSize.y).minSize(kLeastBarSize.x, 0).grow();
}

// The two member pointers let one loop fill different fields. A further status takes a row in the
// table and two fields in `GameUI`.
struct Status {
    const char* layerName;
    GameUI::Object GameUI::*layer;
    const char* textName;
    Ref<Text> GameUI::*text;
    const char* icon;
    Color color;
};

// clang-format off
constexpr Status kStatuses[] = {
    {"layer_Health",   &GameUI::layer_Health,   "text_Health",       &GameUI::text_Health,       "heart-pulse", Theme::kRed},
    {"layer_Drunk",    &GameUI::layer_Drunk,    "text_Drunk",        &GameUI::text_Drunk,        "glass-mug",   Theme::kGold},
    {"layer_Calories", &GameUI::layer_Calories, "text_Calories",     &GameUI::text_Calories,     "fire",        Theme::kOrange},
    {"layer_Actions",  &GameUI::layer_Actions,  "text_CountActions", &GameUI::text_CountActions, "dumbbell",    Theme::kPink},
    {"layer_Work",     &GameUI::layer_Work,     "text_Work",         &GameUI::text_Work,         "briefcase",   Theme::kBlue},
    {"layer_PayRaise", &GameUI::layer_PayRaise, "text_PayRaise",     &GameUI::text_PayRaise,     "trending-up", Theme::kGreen},
};
// clang-format on

void addNeeds(Widget parent, GameUI& hud) {
    Widget player = parent.addRow("Panel_Player", Theme::kSmallGap).grow();
    hud.Panel_Player = player;
    // The condition covers the needs alone: the statuses are siblings of this strip and do not
    // wait for the introduction to end.
    Widget needs = showWhile(addStrip(player, "Needs", Theme::kGap, Theme::kPadding), introIsOver);
    needs.grow().maxWidth(kNeedsWidth);
    hud.slider_energy = addNeed(needs, "slider_energy", "flash", Theme::kEnergy);
    hud.slider_mood = addNeed(needs, "slider_mood", "emoticon", Theme::kMood);
    hud.slider_food = addNeed(needs, "slider_food", "silverware-fork", Theme::kFood);

    // The icon stands over the value, so that all six fit beside the needs.
    for (const Status& status : kStatuses) {
        // `addStrip` lays its children in a row, and `column(0)` turns that into a stack with the
        // icon on top.
        Widget layer = addStrip(player, status.layerName, 0, Theme::kSmallGap).column(0).align(Align::center);
        // The least width equals the row's height, so a short value still gets a square. `hidden`
        // must come before `addIcon`, or it would hide only the icon.
        layer.minSize(kTopRowHeight, 0).hidden().addIcon(status.icon, status.color, 24);
        hud.*status.layer = layer;
        hud.*status.text = layer.addText(status.textName, Theme::kSmall).lines(1);
    }
}

void addHead(Widget parent, GameUI& hud) {
    Widget head = parent.addRow("Panel_Head", Theme::kSmallGap);
    hud.Panel_Head = head;
    Widget clock = addStrip(head, "Clock", Theme::kGap, Theme::kPadding);
    Widget date = clock.addRow("Date", Theme::kSmallGap);
    hud.text_day = date.addText("text_day", Theme::kCaption).lines(1);
    hud.text_dayWeek = date.addText("text_dayWeek", Theme::kCaption).lines(1);
    // Wide enough for any time, so that the strip keeps still while the clock races.
    hud.text_time = clock.addText("text_time", Theme::kTitle).width(92).centered();
    // Has no fixed width, unlike the time: a longer balance widens the strip and takes the room
    // from the needs.
    hud.text_balance = clock.addText("text_balance", Theme::kTitle).color(Theme::kGreen);
    head.addIconButton("Button_Pause", "pause", Role::quiet, call(hud, &GameUI::open_MenuPause));
}

} // namespace

// The order places the needs before the head, and their growth pushes the head to the row's far
// end.
void addTopRow(Widget parent, GameUI& hud) {
    Widget row = parent.addRow("TopRow", Theme::kSmallGap).height(kTopRowHeight);
    addNeeds(row, hud);
    addHead(row, hud);
}

} // namespace game::HudParts
