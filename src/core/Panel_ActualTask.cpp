#include "core/Panel_ActualTask.h"

#include "core/MyPlayer.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;

namespace {

constexpr double kRefillSeconds = 3;
constexpr int kJobRow = 99;
constexpr int kPointsSlots = 3;

std::string mainGoal() {
    std::string goal = "There is no main task yet...";
    for (const auto& [number, step] : playerData().main_tutorial_tasks)
        if (step->active && !step->completed)
            goal = step->info;
    return goal;
}

std::string tomorrowsShift(const Job& job) {
    for (const auto& [day, entries] : avatar().getTimeTable()) {
        if (day <= playerData().day)
            continue;
        const auto found = entries.find(job.id);
        if (found == entries.end())
            break;
        const TimeTableEntry& shift = found->second;
        const bool dayOff = shift.startHour == 0 && shift.endHour == 0;
        const std::string hours =
            dayOff ? locText("Holiday") : format("{:02}-{:02}:00", shift.startHour, shift.endHour);
        return colored(locText("Tomorrow"), "blue") + "\n" + colored(hours, "yellow");
    }
    return {};
}

const SetOfGoals* firstUnfinishedList() {
    for (const auto& [id, goals] : playerData().setsOfGoals)
        if (goals->numberDistrict == playerData().numberDistrict && !goals->completed)
            return goals.get();
    return nullptr;
}

std::string pointsSlot(int number) {
    return format("Reward_Points_{}", number);
}

} // namespace

bool Panel_ActualTask::fill() {
    if (!hasAvatar())
        return false;
    text_mainTask->setText(mainGoal());
    contentTasks.clear();

    const auto& job = playerData().jobData;
    const bool employed = !job->id.empty();
    if (employed)
        fill_task(kJobRow, false, job->name, tomorrowsShift(*job));

    const SetOfGoals* goals = firstUnfinishedList();
    group_Rewards->setActive(goals != nullptr);
    if (goals) {
        showRewards(*goals);
        int number = 1;
        for (const auto& [id, goal] : goals->dict_targets)
            fill_task(number++, goal->completed, goal->getTextTask(), goal->getTextCountTask(avatar()));
    }
    return employed || goals;
}

void Panel_ActualTask::showRewards(const SetOfGoals& goals) const {
    setShown(*group_Rewards, "Reward_Money", goals.dict_rewards.contains(kMoneyKey));
    int slots = 0;
    for (const auto& [id, amount] : goals.dict_rewards) {
        if (id == kMoneyKey) {
            setText(partOf(*group_Rewards, "Reward_Money"), "Value", format("+{}$", amount));
        } else if (contains(id, "points") && slots < kPointsSlots) {
            const GameObject& slot = partOf(*group_Rewards, pointsSlot(++slots));
            partOf(slot, "Icon").get<Image>()->sprite = getIconPoints(id);
            setText(slot, "Value", format("+{}", amount));
        }
    }
    for (int number = 1; number <= kPointsSlots; ++number)
        setShown(*group_Rewards, pointsSlot(number), number <= slots);
}

void Panel_ActualTask::fill_task(int number, bool completed, const std::string& text_task,
                                 const std::string& value_task) {
    const GameObject& row = contentTasks.add(format("task_{}", number));
    setShown(row, "Done", completed);
    setText(row, "Name", text_task);
    setText(row, "Value", value_task);
}

void Panel_ActualTask::closePanel() {
    sounds().playClick();
    hide();
}

void Panel_ActualTask::onUpdate() {
    if (Time::now() < nextTime || !hasAvatar())
        return;
    nextTime = Time::now() + kRefillSeconds;
    fill();
}

} // namespace game
