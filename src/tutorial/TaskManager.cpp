/*
 * Compares the player's goal lists with the player record on a repeating timer. A pass walks the
 * lists in table order; advanceTargets refreshes the count of each target still open through
 * setCountActions, which asks measure and, for kinds tied to a district, measureInDistrict. A list
 * whose targets are all reached is completed and paid once, and it opens the list after it within
 * the same pass. Counts come from totals in the record, not from events, so things done before a
 * list opened can count too.
 */
#include "tutorial/TaskManager.h"

#include "core/GameUI.h"
#include "core/Hub.h"
#include "data/DistrictCounter.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "services/AnalyticsManager.h"

#include <algorithm>
#include <optional>

namespace game {
namespace {

constexpr double kCheckSeconds = 2;
constexpr float kSportCarPower = 600;
// An actor's job that pays less than this a day does not fulfil becomeActor.
constexpr double kMainActorPay = 10000;

// Nothing leaves the progress as it is.
using Progress = std::optional<int>;

// An unmet condition gives nothing instead of 0, so the count stored in the target is left alone
// until the condition holds and 1 replaces it.
Progress oneIf(bool reached) {
    return reached ? Progress(1) : std::nullopt;
}

// Each row's pointer is dereferenced unchecked, so a table passed here must hold no null rows.
template <class Row, class Test>
int countRows(const Table<Row>& table, const Test& test) {
    return static_cast<int>(std::ranges::count_if(table, [&test](const auto& entry) { return test(*entry.second); }));
}

// A product without a row leaves the last count standing, while a row with a smaller amount lowers
// it.
Progress carried(const PlayerData& player, const std::string& productId) {
    const auto product = findRow(player.inv_products, productId);
    return product ? Progress(truncateToInt(product->count)) : std::nullopt;
}

bool ownsGood(const PlayerData& player, typeItem kind) {
    return std::ranges::any_of(player.homeItems, [kind](const auto& home) {
        return std::ranges::any_of(home.second, [kind](const auto& good) { return good->typeItem == kind; });
    });
}

// The kinds that count within the list's own district.
Progress measureInDistrict(const Task& task, int district, const PlayerData& player) {
    // The guard keeps a list numbered outside 1 to kDistricts from reaching the district counters;
    // its targets of these kinds keep the count they have.
    if (district < 1 || district > DefaultsData::kDistricts)
        return std::nullopt;
    // One entry of clothes is not counted as bought: 4 entries give 3. An empty table gives -1,
    // which stays below any positive goal.
    const int boughtLooks = static_cast<int>(player.clothes.size()) - 1;

    using enum typeOfTarget;
    switch (task.type) {
    case buyLooks:
        // District 1 goes by all looks owned and reports them only at the goal. With a goal of 3,
        // two bought looks leave the count untouched and the third sets it to 3.
        if (district == 1)
            return boughtLooks < task.count_actions ? std::nullopt : Progress(boughtLooks);
        return DistrictCounters::kLooks.read(player, district);
    case buyApartments:
        // Rented apartments are left out here; they serve rentApartment, which looks at district 1
        // whatever the list's district.
        return countRows(player.realty, [district](const Build& home) {
            return home.typeBuild == typeBuilds::apartment && home.numberDistrict == district && !home.rent;
        });
    case buyHouses:
        return countRows(player.realty, [district](const Build& home) {
            return home.typeBuild == typeBuilds::house && home.numberDistrict == district;
        });
    case buyCompanies:
        return countRows(player.companies,
                         [district](const Company& company) { return company.numberDistrict == district; });
    case buyHomegoods: return DistrictCounters::kHomeGoods.read(player, district);
    case upgradeCompany_level_1: return DistrictCounters::kUpgradesToLevel1.read(player, district);
    case upgradeCompany_level_5: return DistrictCounters::kUpgradesToLevel5.read(player, district);
    case upgradeCompany_level_10: return DistrictCounters::kUpgradesToLevel10.read(player, district);
    // A kind that neither switch knows keeps its stored count, and setCountActions still compares
    // that with the goal.
    default: return std::nullopt;
    }
}

// Answers the kinds that ignore the list's district and hands the rest on. The job is dereferenced
// before the switch, so jobData must be set whatever the kind.
Progress measure(const Task& task, int district, const PlayerData& player) {
    const Job& job = *player.jobData;
    const auto isRentedApartment = [](const Build& home) {
        return home.typeBuild == typeBuilds::apartment && home.numberDistrict == 1 && home.rent;
    };

    using enum typeOfTarget;
    switch (task.type) {
    case findFriends: return player.count_friends;
    case relationships: return player.count_loves;
    case winCasino: return player.money_winCasino;
    case addContacts: return static_cast<int>(player.contacts.size());
    case datings: return player.count_datings;
    // The best single career counts, not the sum: 12, 30 and 7 points give 30. The 0 keeps
    // negative points from giving a negative count.
    case points_any_career: return std::max({0, player.points_design, player.points_IT, player.points_sales});
    case points_charm: return player.getCharm().total();
    case points_intellect: return player.points_intellect;
    case points_rhetoric: return player.points_rhetoric;
    case points_cooking: return player.points_cooking;
    case points_music: return player.points_music;
    case points_dance: return player.points_dance;
    case points_totalWork:
    case workDays: return player.points_totalWork;
    case points_sales: return player.points_sales;
    case points_IT: return player.points_IT;
    case points_business: return player.points_business;
    case points_design: return player.points_design;
    case points_popularity: return player.getPopularity().total();
    case readBooks: return player.count_readedBooks;
    case completeCources_level_1: return player.count_completedCourses_level_1;
    case completeCources_level_2: return player.count_completedCourses_level_2;
    case completeCources_level_3: return player.count_completedCourses_level_3;
    case changeHairstyle: return player.count_hairstyle;
    case buyCars: return static_cast<int>(player.cars.size());
    case buySportcar: return countRows(player.cars, [](const Car& car) { return car.hp >= kSportCarPower; });
    case haveMoney: return truncateToInt(player.balance);
    case haveMoneyInterestInBank: return truncateToInt(player.bankData->summUnderPercents);
    case becomeMayor: return oneIf(job.typeJob == typeJob::mayorCity);
    case becomeActor: return oneIf(job.typeJob == typeJob::actor && job.profitDay >= kMainActorPay);
    case becomeTVHost: return oneIf(job.typeJob == typeJob::tvHost);
    case getJob: return oneIf(job.profitDay > 0);
    case getJobProfit: return truncateToInt(job.profitDay);
    case salaryIncrease: return player.count_jobIncreases;
    case rentApartment: return oneIf(countRows(player.realty, isRentedApartment) > 0);
    case buy_groceries_chicken: return carried(player, "product_chicken_5");
    case buy_groceries_buns: return carried(player, "product_buns_16");
    case buy_groceries_fries: return carried(player, "product_potato_6");
    case buy_groceries_juice: return carried(player, "product_juice_1");
    case buy_refrigerator: return oneIf(ownsGood(player, typeItem::refrigerator));
    case buy_tv: return oneIf(ownsGood(player, typeItem::tv));
    case buy_couch: return oneIf(ownsGood(player, typeItem::couch));
    default: return measureInDistrict(task, district, player);
    }
}

// True when every target of the list is reached.
bool advanceTargets(const SetOfGoals& list) {
    bool allReached = true;
    for (const auto& [number, target] : list.dict_targets) {
        // A completed target is not measured again, so spending the money after haveMoney was
        // reached does not reopen it.
        if (target->completed)
            continue;
        TaskManager::setCountActions(*target, list.numberDistrict, playerData());
        if (target->completed) {
            // The count shown is capped at the goal: 5 measured for a goal of 3 is stored as 3.
            target->count_actions_done = target->count_actions;
            gameUI().openPanelActualTasks();
        }
        allReached = allReached && target->completed;
    }
    // A list without targets comes out as reached.
    return allReached;
}

void complete(SetOfGoals& list) {
    AnalyticsManager::log(format("task_list_{}", list.number));
    // Set before the early return, so a list without rewards is finished too. checkTasks tests
    // this flag, which keeps the rewards from being paid on every pass.
    list.completed = true;
    if (list.dict_rewards.empty())
        return;
    gameUI().openPanelGetReward(format("{}: {}.", GlobalFunctions::locText("You have completed the list of goals"),
                                       GlobalFunctions::quoted(GlobalFunctions::colored(list.nameOfSet, "yellow"))),
                                list.dict_rewards);
}

} // namespace

void TaskManager::timer() {
    checkTasks();
    // Set again even when the check found no avatar, so measuring resumes by itself once there is
    // one.
    callLater(kCheckSeconds, &TaskManager::timer);
}

void TaskManager::checkTasks() {
    if (!hasAvatar())
        return;
    bool previousDone = false;
    for (const auto& [id, list] : playerData().setsOfGoals) {
        // A list once active stays so; otherwise it opens only when the one before it is done. If
        // list 1 is reached and list 2 is not, list 3 stays closed.
        list->active = list->active || previousDone;
        // The short circuit leaves closed lists unmeasured. A list finished earlier has only
        // completed targets and yields true again, which keeps the chain going.
        previousDone = list->active && advanceTargets(*list);
        if (previousDone && !list->completed)
            complete(*list);
    }
}

void TaskManager::setCountActions(Task& task, int district, const PlayerData& player) {
    // An open target's count may also fall, as with haveMoney when the balance drops. Only
    // completed is final, since nothing here clears it.
    task.count_actions_done = measure(task, district, player).value_or(task.count_actions_done);
    if (task.count_actions_done >= task.count_actions)
        task.completed = true;
}

} // namespace game
