/*
 * Assembles groups of widgets out of the calls of `Widget`. Some functions also wire what they
 * build: the district functions store references in the caller's DistrictTabs, and the empty note
 * watches the list it belongs to. The header builds on the tabs, and the reading grid on the
 * reading list, so a change to either inner function shows in both.
 */
#include "scenes/kit/Pieces.h"

#include "core/GoalRows.h"
#include "panels/DistrictTabs.h"
#include "scenes/kit/ShownWhile.h"

namespace game {
namespace {

constexpr float kNoteWidth = 480;

} // namespace

Widget addEmblem(Widget column, std::string_view icon, Color color) {
    Widget row = column.addRow("Emblem").align(Align::center);
    row.addImage("Glow", Sprite::glow(color.withAlpha(0.45f))).size(180, 110).addIcon(icon, color, 76);
    return row;
}

// The note becomes a sibling of the content, not a child, so it does not count as one of the rows
// it watches for, and `fill` spreads it over the window.
void addEmptyNote(Widget content, std::string_view icon, std::string label) {
    Widget note = Widget(*content.object().parent()).addColumn("EmptyNote").fill().align(Align::center);
    addEmblem(note, icon, Theme::kBlue);
    note.addLabel(std::move(label)).color(Theme::kMuted).centered().maxWidth(kNoteWidth);
    showWhile(note, [list = RowList(content.object())] { return list.rows().empty(); });
}

// onChoose is copied into every tab's handler, so the caller's function object need not outlive
// this call.
Widget addDistrictTabs(Widget parent, DistrictTabs& tabs, const std::function<void(int)>& onChoose) {
    Widget row = parent.addRow("Districts", Theme::kSmallGap);
    for (int number = 1; number <= DefaultsData::kDistricts; ++number) {
        Widget tab = row.addTab(format("tab_district_{}", number), "", [onChoose, number] { onChoose(number); });
        // Districts count from 1 and the focus array from 0, so district 5 uses focus[4]. The
        // outline has to be looked up as "Focus" before it is renamed to "focus_5".
        tabs.focus[number - 1] = tab.text(numberText(number)).child("Focus").named(format("focus_{}", number));
    }
    return row;
}

void addDistrictHeader(Widget screen, std::string label, DistrictTabs& tabs, const std::function<void(int)>& onChoose,
                       Handler onClose) {
    Widget header = screen.addRow("Header");
    header.addLabel(std::move(label), Theme::kTitle).named("Title");
    tabs.text_NameDistrict = header.addText("text_NameDistrict", Theme::kValue).color(Theme::kMuted).grow();
    // The tabs come ready to share their row evenly. Here they get a fixed width and no share,
    // which leaves the spare room to the district's name.
    for (GameObject* tab : addDistrictTabs(header, tabs, onChoose).object().childView())
        Widget(*tab).grow(0).width(Theme::kTouchSize);
    header.addCloseButton(std::move(onClose));
}

// Each badge's "Text" is renamed to "Value", so a value is told apart by the badge above it, such
// as "Reward_Points_1".
Widget addRewardBadges(Widget parent, std::string name) {
    Widget row = parent.addRow(std::move(name), Theme::kSmallGap);
    row.addBadge("Reward_Money").child("Text").named("Value").color(Theme::kGreen);
    for (int number = 1; number <= kRewardPointsSlots; ++number) {
        Widget badge = row.addBadge(format("Reward_Points_{}", number), "star", Theme::kWhite);
        badge.child("Text").named("Value").color(Theme::kYellow);
    }
    return row;
}

// The window is the parent of the content that addScroller returns. The template is a hidden plain
// card, with no button or focus outline added to it.
ListWidget addReadingList(Widget parent, std::string name, Axis axis) {
    Widget content = parent.addScroller(std::move(name), axis);
    return {*content.object().parent(), content, content.addCard("Template").hidden()};
}

// Starts as a vertical reading list, then turns the layout group of its content into a grid. The
// other settings of that group stay as they were.
ListWidget addReadingGrid(Widget parent, std::string name, Vec2 leastCellSize) {
    const ListWidget list = addReadingList(parent, std::move(name));
    LayoutGroup& grid = list.content.get<LayoutGroup>();
    grid.kind = LayoutGroup::Kind::grid;
    grid.cellSize = leastCellSize;
    return list;
}

} // namespace game
