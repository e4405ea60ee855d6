#pragma once

#include "core/RowList.h"

// How a goal list is shown, alike on the HUD and in the phone.
namespace game {

struct SetOfGoals;

inline constexpr int kRewardPointsSlots = 3;

// Fills "Reward_Money" and "Reward_Points_1" to "Reward_Points_3" below `group`, and hides those that stay empty.
void showRewards(const GameObject& group, const SetOfGoals& goals);
// A row of "Name", "Value" and "Done".
void fill_task(RowList& list, int number, bool completed, const std::string& text, const std::string& value);
void addGoalRows(RowList& list, const SetOfGoals& goals);

} // namespace game
