#pragma once

#include "core/Panel.h"

namespace game {

struct TimeTableEntry;

// The phone's timetable: an arranged date, then the coming week of the player's job.
class Panel_Shedule final : public Panel {
public:
    void fill();
    void action_close();

    RowList contentTimeTable;

private:
    void addEntry(int number, int day, const TimeTableEntry& entry);
};

} // namespace game
