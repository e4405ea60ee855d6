/*
 * Turns a set of goals into UI: rewards go into fixed, named slots of a group, targets into
 * numbered list rows.
 */
#include "core/GoalRows.h"

#include "core/Panel.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"

namespace game {
namespace {

std::string pointsSlot(int number) {
    return format("Reward_Points_{}", number);
}

} // namespace

void showRewards(const GameObject& group, const SetOfGoals& goals) {
    setShown(group, "Reward_Money", goals.dict_rewards.contains(kMoneyKey));
    int slots = 0;
    // Money and two kinds of points fill Reward_Points_1 and Reward_Points_2 beside the money and
    // leave the third slot hidden. A fourth points reward finds no slot and is not shown.
    for (const auto& [id, amount] : goals.dict_rewards) {
        if (id == kMoneyKey) {
            setText(partOf(group, "Reward_Money"), "Value", format("+{}$", amount));
        } else if (contains(id, "points") && slots < kRewardPointsSlots) {
            const GameObject& slot = partOf(group, pointsSlot(++slots));
            setSprite(slot, "Icon", GlobalFunctions::getIconPoints(id));
            setText(slot, "Value", format("+{}", amount));
        }
    }
    // Runs over all slots, so that one left over from an earlier set is hidden too.
    for (int number = 1; number <= kRewardPointsSlots; ++number)
        setShown(group, pointsSlot(number), number <= slots);
}

void fill_task(RowList& list, int number, bool completed, const std::string& text, const std::string& value) {
    const GameObject& row = list.add(format("task_{}", number));
    setShown(row, "Done", completed);
    setText(row, "Name", text);
    setText(row, "Value", value);
}

// Numbering starts at 1 on each call. The avatar must exist, as the count text is asked for with
// it.
void addGoalRows(RowList& list, const SetOfGoals& goals) {
    int number = 1;
    for (const auto& [id, goal] : goals.dict_targets)
        fill_task(list, number++, goal->completed, goal->getTextTask(), goal->getTextCountTask(avatar()));
}

} // namespace game
