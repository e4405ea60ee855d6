#pragma once

#include "core/Panel.h"

namespace game {

// The HUD's current goals: the tutorial's goal, tomorrow's shift and the district's first unfinished goal list. It
// refreshes itself every few seconds.
class Panel_ActualTask final : public Panel {
public:
    // False when there is neither a job nor a goal list to show.
    bool fill();
    static bool hasMainGoal();
    // True once the district has goal lists and all of them are completed.
    static bool allGoalsReached();
    void closePanel();
    void onUpdate() override;

    Ref<Text> text_mainTask;
    RowList contentTasks;
    // Holds "Reward_Money" and "Reward_Points_1" to "Reward_Points_3".
    Ref<GameObject> group_Rewards;

private:
    // Seconds from one refill to the next.
    static constexpr double interval = 3;

    double nextTime = 0;
};

} // namespace game
