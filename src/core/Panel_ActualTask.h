#pragma once

#include "core/Panel.h"

namespace game {

struct SetOfGoals;

// The HUD's current goals: the tutorial's goal, tomorrow's shift and the district's first unfinished goal list. It
// refreshes itself every few seconds.
class Panel_ActualTask : public Panel {
public:
    // False when there is neither a job nor a goal list to show.
    bool fill();
    void closePanel();
    void onUpdate() override;

    Ref<Text> text_mainTask;
    RowList contentTasks;
    // Holds "Reward_Money" and "Reward_Points_1" to "Reward_Points_3".
    Ref<GameObject> group_Rewards;

private:
    void fill_task(int number, bool completed, const std::string& text_task, const std::string& value_task);
    void showRewards(const SetOfGoals& goals) const;

    double nextTime = 0;
};

} // namespace game
