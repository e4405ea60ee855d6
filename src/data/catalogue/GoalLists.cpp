/*
 * Turns a fixed table of goal lists into the SetOfGoals objects that the game looks up in
 * DataGame::dict_SetOfGoals. Loading clears that table, then walks the rows in order. Each row
 * becomes one list with its rewards, and each used target in it becomes a Task that points back to
 * its list. Ids are built from positions, so the order of rows and targets is part of the data.
 */
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Goals.h"
#include "data/catalogue/Rows.h"

namespace game {
namespace {

using enum typeOfTarget;

// Goes into both the list ids and numberDistrict, so the two agree.
constexpr int kDistrict = 1;

// A slot left at none is unused and makes no task.
struct Target {
    typeOfTarget type = none;
    int count = 0;
};

// Holds at most four targets; the first three lists leave out the rewards and so pay neither money
// nor points.
struct GoalListRow {
    Target targets[4];
    int reward_money = 0;
    PointsRow rewardPoints = {};
};

// clang-format off
constexpr GoalListRow kGoalLists[] = {
    {{{rentApartment, 1}}},
    {{{buy_refrigerator, 1}, {buy_tv, 1}, {buy_couch, 1}}},
    {{{buy_groceries_buns, 3}, {buy_groceries_chicken, 3}, {buy_groceries_fries, 2}, {buy_groceries_juice, 1}}},
    {{{completeCources_level_1, 1}, {getJob, 1}},
     0, {{{TypePoints::points_intellect, 1}}}},
    {{{workDays, 3}, {points_cooking, 1}, {buyLooks, 1}},
     250, {{{TypePoints::points_charm, 1}}}},
    {{{points_charm, 5}, {changeHairstyle, 1}, {haveMoney, 5000}},
     500, {{{TypePoints::points_popularity, 1}, {TypePoints::points_intellect, 1}}}},
    {{{points_any_career, 15}, {salaryIncrease, 1}, {readBooks, 4}, {completeCources_level_1, 3}},
     750, {{{TypePoints::points_intellect, 2}, {TypePoints::points_rhetoric, 2}}}},
    {{{workDays, 30}, {completeCources_level_2, 1}, {points_rhetoric, 15}, {buyApartments, 1}},
     1500, {{{TypePoints::points_intellect, 3}, {TypePoints::points_popularity, 3}}}},
    {{{getJobProfit, 350}, {points_any_career, 60}, {buyHouses, 1}, {points_intellect, 20}},
     3000, {{{TypePoints::points_totalWork, 6}, {TypePoints::points_popularity, 3}}}},
    {{{haveMoney, 50000}, {buyCompanies, 1}, {points_charm, 60}, {points_popularity, 60}},
     6000, {{{TypePoints::points_business, 3}, {TypePoints::points_popularity, 4}}}},
    {{{buyCompanies, 3}, {readBooks, 15}, {points_business, 100}, {upgradeCompany_level_5, 1}},
     12000, {{{TypePoints::points_intellect, 6}, {TypePoints::points_popularity, 6}}}},
};
// clang-format on

void fillTarget(const std::shared_ptr<SetOfGoals>& list, const Target& target) {
    auto task = std::make_shared<Task>();
    // Counted before the task is added, so the first task gets number 1 and goes under key 2.
    task->number = static_cast<int>(list->dict_targets.size()) + 1;
    task->id = format("{}_task_{}", list->id, task->number);
    task->set = list;
    task->type = target.type;
    task->count_actions = target.count;
    // The catalogue's keys start at 2; the player's copies are numbered from 1.
    addRow(list->dict_targets, task->number + 1, task);
}

void fillSetOfGoals(int number, const GoalListRow& row) {
    auto list = std::make_shared<SetOfGoals>();
    list->number = number;
    // The third row gets task_d_1_3, and its second task task_d_1_3_task_2. A row inserted higher
    // up shifts the ids of all rows below it.
    list->id = format("task_d_{}_{}", kDistrict, number);
    list->nameOfSet = GlobalFunctions::locText("List of goals");
    list->numberDistrict = kDistrict;
    // A list without a money reward gets no money row at all, rather than a row of zero.
    if (row.reward_money > 0)
        addRow(list->dict_rewards, kMoneyKey, row.reward_money);
    for (const auto& [key, points] : pointsTable(row.rewardPoints))
        addRow(list->dict_rewards, key, points);
    for (const Target& target : row.targets)
        if (target.type != none)
            fillTarget(list, target);
    addRow(DataGame::dict_SetOfGoals, list->id, list);
}

} // namespace

void DataGame_Fill::loadSetOfGoals() {
    DataGame::dict_SetOfGoals.clear();
    int number = 0;
    for (const GoalListRow& row : kGoalLists)
        fillSetOfGoals(++number, row);
}

} // namespace game
