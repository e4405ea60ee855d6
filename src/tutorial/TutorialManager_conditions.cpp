/*
 * Decides whether a task's event has come about, from the live scene and the player record.
 * checkEvent picks the test by typeEvent_1 and takes the wanted amount from valueEvent_1 and the
 * wanted name or id from valueEvent_id_1. It is asked about the current step, about main tasks
 * and, on detours, about neighbouring steps, so it goes by the task passed in.
 */
#include "core/GameTime.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/Records.h"
#include "tutorial/TutorialManager.h"
#include "world/BuildObject.h"
#include "world/Human.h"

#include <algorithm>

namespace game {
namespace {

// "work" fits the building of the player's own company whatever its type; away from any building
// nothing fits.
bool standsAt(const std::string& kind) {
    const BuildObject* building = avatar().current_buildObject;
    return building && (enumName(building->typeBuild) == kind ||
                        (kind == "work" && building->idBuild == playerData().jobData->idCompany));
}

bool timeHasCome(const Task& task, const PlayerData& player) {
    // Counts from midnight of the wanted day. For day 3 at 600, day 3 at 599 is too early and 600
    // is enough; on day 2 the difference is negative. Without a day as the second event the time
    // never comes.
    const float minutesSinceThatDay = static_cast<float>(player.day - task.valueEvent_2) * GameTime::kMinutesPerDay;
    return task.typeEvent_2 == TypeEvent::day &&
           minutesSinceThatDay + player.timeValue >= static_cast<float>(task.valueEvent_1);
}

// The course of that id or, without an id, that many of any.
bool coursesDone(const PlayerData& player, const std::string& id, int count) {
    // A course found by id decides alone, and an unknown id is not done. The test for a positive
    // count keeps a task with neither id nor count from holding at once.
    if (const auto course = findRow(player.courses, id))
        return course->done;
    return id.empty() && count > 0 &&
           std::ranges::count_if(player.courses, [](const auto& entry) { return entry.second->done; }) >= count;
}

} // namespace

bool TutorialManager::waitsForTime() const {
    const Step step = currentStep();
    return step && step->typeEvent_1 == TypeEvent::timeValue && !checkEvent(*step);
}

bool TutorialManager::checkEvent(const Task& task) const {
    const PlayerData& player = playerData();
    // A step that offers branches is done once one is chosen, whatever its own event says.
    if (task.typeBranch_1 != TypeBranch::none && player.typeBranch != TypeBranch::none)
        return true;
    const int value = task.valueEvent_1;
    const float level = static_cast<float>(value);
    const std::string& id = task.valueEvent_id_1;

    using enum TypeEvent;
    switch (task.typeEvent_1) {
    case closed_panel: return !id.empty() && !GameObject::find(id);
    case open_panel: return GameObject::find(id) != nullptr;
    case type_place: return player.currentBuild && enumName(player.currentBuild->typeBuild) == id;
    case type_buildObject: return standsAt(id);
    case work_place: return player.currentBuild && player.currentBuild->workHere(player);
    case timeValue: return timeHasCome(task, player);
    case get_mood: return player.emotions >= level;
    case get_food: return player.food >= level;
    // Strictly above, unlike its neighbours: a wanted level of 0 is not met by an intox of 0.
    case get_drunk: return player.intox > level;
    case workout_calories: return player.ccalCounter >= level;
    case get_dialogues: return hub().choosedHuman && hub().choosedHuman->stepDialog >= value;
    case contacts: return std::ssize(player.contacts) >= value;
    case complete_listGoals: return player.setsOfGoals.contains(id) && player.setsOfGoals.at(id)->completed;
    case complete_tutorial: return player.task_tutorial_number == 0;
    case work_profit: return truncateToInt(player.jobData->getProfit(player)) >= value;
    case work_days: return player.points_totalWork >= value;
    case get_work_plan: return truncateToInt(player.jobData->doneWorkToday) >= value;
    case earn_money: return player.balance >= value;
    case buy_products: return player.inv_products.contains(id) && player.inv_products.at(id)->count >= value;
    case buy_book: return player.books.contains(id);
    case read_book: return player.books.contains(id) && player.books.at(id)->complete;
    case buy_course: return std::ssize(player.courses) >= value;
    case complete_course: return coursesDone(player, id, value);
    case buy_car: return !player.cars.empty();
    // A step without an event never holds here; it ends through cond_endText or a button press.
    default: return false;
    }
}

} // namespace game
