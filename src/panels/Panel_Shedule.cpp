/*
 * Flattens the avatar's timetable, grouped by day, into one numbered list, and works out each
 * row's label, weekday and marks from its day.
 */
#include "panels/Panel_Shedule.h"

#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"

namespace game {

using namespace GlobalFunctions;

void Panel_Shedule::fill() {
    contentTimeTable.clear();
    int number = 1;
    for (const auto& [day, entries] : avatar().getTimeTable())
        for (const auto& [key, entry] : entries)
            addEntry(number++, day, entry);
}

void Panel_Shedule::addEntry(int number, int day, const TimeTableEntry& entry) {
    // Day 0 stands for the arranged date, which is shown as today.
    const bool date = day == 0;
    const int daysAhead = date ? 0 : day - playerData().day;
    // Weekdays count from 1, so the value is shifted to 0 for the remainder and back: in a
    // seven-day week, weekday 6 plus 2 days gives (6 - 1 + 2) % 7 + 1 = 1.
    const int weekday = (playerData().dayWeek - 1 + daysAhead) % GameTime::kDaysPerWeek + 1;
    const std::string label = date ? locText("Today") : format("{} {}", locText("Day"), day);

    const GameObject& row = contentTimeTable.add(format("time_{}", number));
    setText(row, "Name", locText(entry.text));
    setText(row, "Time", label + "\n" + colored(entry.hoursText(), "white"));
    setText(row, "Weekday", locText(getDayWeekText(weekday)));
    setShown(row, "Focus", daysAhead == 0);
    // Each row shows exactly one of the three marks.
    setShown(row, "MarkDate", date);
    setShown(row, "MarkWork", !date && !entry.isDayOff());
    setShown(row, "MarkRest", !date && entry.isDayOff());
}

void Panel_Shedule::action_close() {
    gameUI().closeMobilePanelExtra();
}

} // namespace game
