/*
 * Builds the schedule: a header with a close action, a grid of day cards and a note for when there
 * are no plans. The panel keeps the grid's content object, while the parts of a card are stored in
 * no field and carry names instead.
 */
#include "panels/Panel_Shedule.h"
#include "scenes/kit/Pieces.h"
#include "scenes/screens/Screens.h"

namespace game {
namespace {

constexpr Vec2 kDaySize{210, 250};
constexpr float kGlowHeight = 84;

} // namespace

void buildTimetableScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& timetable = screen.add<Panel_Shedule>();
    Widget(screen).addHeader("Schedule", call(timetable, &Panel_Shedule::action_close));
    const ListWidget list = addReadingGrid(screen, "contentTimeTable", kDaySize);
    timetable.contentTimeTable = list.content.object();
    addEmptyNote(list.content, "calendar-blank", "No plans yet. Your shifts and dates will show here.");

    Widget day = list.item.column(0);
    day.addFocus();
    day.addText("Weekday", Theme::kHeading).centered();
    // The glows are kept low, so that a date's place has three lines below them.
    addEmblem(day, "briefcase", Theme::kBlue).named("MarkWork").grow().child("Glow").size(180, kGlowHeight);
    // The order in these chains matters: the name and the growth go to the emblem, and the size
    // after child("Glow") to its glow.
    addEmblem(day, "beach", Theme::kGreen).named("MarkRest").grow().child("Glow").size(180, kGlowHeight);
    addEmblem(day, "heart", Theme::kPink).named("MarkDate").grow().child("Glow").size(180, kGlowHeight);
    day.addText("Time", Theme::kValue).lines(2).color(Theme::kMuted).centered();
    day.addText("Name", Theme::kCaption).lines(3).centered();
}

} // namespace game
