#pragma once

#include "scenes/kit/Widget.h"

// Groups of widgets that several screens have in common.
namespace game {

struct DistrictTabs;

// A large glowing icon, centred in a column.
Widget addEmblem(Widget column, std::string_view icon, Color color);

// A line that stands in the middle of a list's window while the list has no rows.
void addEmptyNote(Widget content, std::string_view icon, std::string label);

// A row that the tabs "tab_district_1" to "tab_district_5" share evenly.
Widget addDistrictTabs(Widget parent, DistrictTabs& tabs, const std::function<void(int)>& onChoose);
// A header with those tabs and the chosen district's name.
void addDistrictHeader(Widget screen, std::string label, DistrictTabs& tabs, const std::function<void(int)>& onChoose,
                       Handler onClose);

// The row of badges that `showRewards` fills.
Widget addRewardBadges(Widget parent, std::string name);

// Lists like those of `Widget`, whose rows are only to be read and do not answer a tap.
ListWidget addReadingList(Widget parent, std::string name, Axis axis = Axis::vertical);
ListWidget addReadingGrid(Widget parent, std::string name, Vec2 leastCellSize);

} // namespace game
