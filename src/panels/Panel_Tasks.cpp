/*
 * Fills the goal lists of one district and scrolls to the first unfinished one. Choosing another
 * tab plays the swipe and runs the same fill with the new number.
 */
#include "panels/Panel_Tasks.h"

#include "core/DataUI.h"
#include "core/GameUI.h"
#include "core/GoalRows.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/PlayerData.h"
#include "platform/ui/ScrollList.h"

namespace game {

using GlobalFunctions::locText;

namespace {

void fillSet(const GameObject& row, const SetOfGoals& goals) {
    setShown(row, "LockLayer", !goals.active);
    setShown(row, "CompleteLayer", goals.completed);
    setText(row, "Name", format("{} {}{}", locText("List of tasks"), locText("No."), goals.number));
    // Districts count from 1 and the flags from 0, so district 3 takes index 2.
    setSprite(row, "TitleLayer", gameUI().dataUI->list_titleFlags.at(goals.numberDistrict - 1));
    setShown(row, "GroupRewards", !goals.dict_rewards.empty());
    showRewards(row, goals);
    RowList targets = partOf(row, "Content");
    addGoalRows(targets, goals);
}

} // namespace

void Panel_Tasks::fill(int numberDistrict) {
    districts.mark(numberDistrict);
    contentSets.clear();
    // Holds the address of the first unfinished row while more rows are added, so the list must
    // not move its rows in memory.
    const GameObject* current = nullptr;
    int number = 1;
    for (const auto& [id, goals] : playerData().setsOfGoals) {
        if (goals->numberDistrict != numberDistrict)
            continue;
        const GameObject& row = contentSets.add(format("set_{}", number++));
        fillSet(row, *goals);
        if (!current && !goals->completed)
            current = &row;
    }
    contentSets.mark(current);

    auto& window = *contentSets.content().getInParents<ScrollList>();
    // With nothing unfinished, current is null and the window stays at the top.
    window.scrollToStart();
    if (current)
        window.scrollTo(*current);
}

void Panel_Tasks::choose_district(int numberDistrict) {
    sounds().playSwipe();
    fill(numberDistrict);
}

void Panel_Tasks::closePanel() {
    sounds().playClick();
    // Only sets the mode; the panel is not hidden here.
    gameUI().mode_open_mobile_panel = GameUI::kSlidingOut;
}

} // namespace game
