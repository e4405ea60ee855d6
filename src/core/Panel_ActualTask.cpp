/*
 * Fills the list of current goals and refreshes it on a timer. `fill` rebuilds everything from the
 * player's data: the main goal's text, a row for the job, then the rows and rewards of the first
 * unfinished goal list in the player's district. The static queries read the same data and need no
 * open panel.
 */
#include "core/Panel_ActualTask.h"

#include "core/GoalRows.h"
#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;

namespace {

constexpr int kJobRow = 99;

// The loop does not stop at a match, so the last active, uncompleted step wins when there are
// several.
const Task* mainGoal() {
    const Task* goal = nullptr;
    for (const auto& [number, step] : playerData().main_tutorial_tasks)
        if (step->active && !step->completed)
            goal = step.get();
    return goal;
}

std::string tomorrowsShift(const Job& job) {
    // The first day after today decides. The date's key 0 is skipped along with the past days, and
    // a player without a shift row gets an empty text.
    for (const auto& [day, entries] : avatar().getTimeTable()) {
        if (day <= playerData().day)
            continue;
        const auto found = entries.find(job.id);
        if (found == entries.end())
            break;
        return colored(locText("Tomorrow"), "blue") + "\n" + colored(found->second.hoursText(), "yellow");
    }
    return {};
}

const SetOfGoals* firstUnfinishedList() {
    for (const auto& [id, goals] : playerData().setsOfGoals)
        if (goals->numberDistrict == playerData().numberDistrict && !goals->completed)
            return goals.get();
    return nullptr;
}

} // namespace

bool Panel_ActualTask::fill() {
    if (!hasAvatar())
        return false;
    text_mainTask->setText(hasMainGoal() ? mainGoal()->info : locText("There is no main task yet..."));
    contentTasks.clear();

    const auto& job = playerData().jobData;
    const bool employed = !job->id.empty();
    if (employed)
        fill_task(contentTasks, kJobRow, false, job->name, tomorrowsShift(*job));

    const SetOfGoals* goals = firstUnfinishedList();
    // The rewards are hidden when no list is left, so those of a finished one do not linger.
    group_Rewards->setActive(goals != nullptr);
    if (goals) {
        showRewards(*group_Rewards, *goals);
        addGoalRows(contentTasks, *goals);
    }
    // The main goal does not count here, so the result can be false although its text was set.
    return employed || goals;
}

bool Panel_ActualTask::hasMainGoal() {
    return mainGoal() != nullptr;
}

// A single unfinished list in the district is enough for false, and so is a district without
// lists. Lists of other districts are ignored.
bool Panel_ActualTask::allGoalsReached() {
    if (!hasAvatar())
        return false;
    bool any = false;
    for (const auto& [id, goals] : playerData().setsOfGoals) {
        if (goals->numberDistrict != playerData().numberDistrict)
            continue;
        if (!goals->completed)
            return false;
        any = true;
    }
    return any;
}

void Panel_ActualTask::closePanel() {
    sounds().playClick();
    hide();
}

void Panel_ActualTask::onUpdate() {
    // Without a player the timer is left alone, so the panel fills on the first update after one
    // appears.
    if (Time::now() < nextTime || !hasAvatar())
        return;
    nextTime = Time::now() + interval;
    fill();
}

} // namespace game
