/*
 * Checks how TaskManager::setCountActions fills in a goal's progress from a player's record. One
 * record is prepared by hand, and a table of goals is measured against it, each with a fresh task.
 */
#include "data/Records.h"
#include "tutorial/TaskManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void addHome(PlayerData& player, typeBuilds type, int district, bool rented) {
    const auto home = std::make_shared<Build>();
    home->typeBuild = type;
    home->numberDistrict = district;
    home->rent = rented;
    // The size before insertion makes the key: home_0, home_1, home_2.
    player.realty[format("home_{}", player.realty.size())] = home;
}

TEST(GoalProgressTest, TargetsAreMeasuredFromTheRecord) {
    PlayerData player;
    player.balance = 999.9;
    player.points_IT = player.points_sales = player.points_design = -3;
    player.count_companyUpgrades_d2_l5 = 4;
    player.clothes = {{"first", {}}, {"second", {}}};
    player.jobData->typeJob = typeJob::actor;
    player.jobData->profitDay = 9999;
    addHome(player, typeBuilds::apartment, 1, true);
    addHome(player, typeBuilds::apartment, 2, false);
    addHome(player, typeBuilds::house, 1, true);

    // Put into each task beforehand; a row that expects it says that the call leaves the count
    // alone.
    constexpr int kUnchanged = -7;
    using enum typeOfTarget;
    // 999.9 counts as 999 and career points of -3 as 0. The apartment in district 1 is rented, so
    // it does not count as bought, yet it meets the rent goal asked for district 3.
    const struct {
        typeOfTarget type;
        int district, count, done;
    } cases[] = {
        {haveMoney, 1, 1000, 999},
        {points_any_career, 1, 1, 0},
        {buyLooks, 1, 1, 1},
        {buyLooks, 1, 2, kUnchanged},
        {buyApartments, 1, 1, 0},
        {buyApartments, 2, 1, 1},
        {buyHouses, 1, 1, 1},
        {buyHouses, 6, 1, kUnchanged},
        {rentApartment, 3, 1, 1},
        {upgradeCompany_level_5, 2, 1, 4},
        {becomeActor, 1, 1, kUnchanged},
        {buy_groceries_buns, 1, 3, kUnchanged},
    };
    for (const auto& [type, district, count, done] : cases) {
        Task task{.type = type, .count_actions_done = kUnchanged, .count_actions = count};
        TaskManager::setCountActions(task, district, player);
        EXPECT_EQ(task.count_actions_done, done) << enumName(type) << " in district " << district;
        EXPECT_EQ(task.completed, done >= count) << enumName(type);
    }
}

} // namespace
} // namespace game
