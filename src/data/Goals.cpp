/*
 * Puts a goal's target into words and shows its progress. The description depends on the type
 * alone, while progress comes from one of two sources: the target's own counter, or, for the types
 * that `moneyReached` knows, a sum read from the player's data at that moment. For those types the
 * stored counter is not shown, and `count_actions` is the sum to reach.
 */
#include "core/MyPlayer.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"

#include <optional>

namespace game {
namespace {

using enum typeOfTarget;
using namespace GlobalFunctions;

// Translated later.
// clang-format off
constexpr std::pair<typeOfTarget, const char*> kDescriptions[] = {
    {findFriends, "Make friends (Points 25+)"},
    {relationships, "Make relationships"},
    {winCasino, "Win at a casino"},
    {addContacts, "Meet and add contacts"},
    {datings, "Datings"},
    {points_any_career, "Get any career points (IT, Sales, Design)"},
    {readBooks, "Readed books"},
    {completeCources_level_1, "Complete courses (level 1)"},
    {completeCources_level_2, "Complete courses (level 2)"},
    {completeCources_level_3, "Complete courses (level 3)"},
    {buyLooks, "Buy new looks"},
    {changeHairstyle, "Change a hairstyle"},
    {buyApartments, "Buy apartments"},
    {buyHouses, "Buy houses"},
    {buyCars, "Buy cars"},
    {buySportcar, "Buy sport cars"},
    {haveMoney, "Make money"},
    {haveMoneyInterestInBank, "Accumulative account in the bank"},
    {buyHomegoods, "Buy home goods"},
    {buyCompanies, "Buy companies"},
    {upgradeCompany_level_1, "Make company upgrades (Level 1)"},
    {upgradeCompany_level_5, "Make company upgrades (Level 5)"},
    {upgradeCompany_level_10, "Make company upgrades (Level 10)"},
    {becomeMayor, "Become the City's Mayor"},
    {becomeActor, "Become a main actor"},
    {becomeTVHost, "Become a TV host"},
    {getJob, "Get a job"},
    {getJobProfit, "Get a job with a profit"},
    {workDays, "Work for days"},
    {salaryIncrease, "Get an job's increase"},
    {rentApartment, "Rent an apartment"},
    {buy_groceries_chicken, "Buy chickens"},
    {buy_groceries_buns, "Buy buns"},
    {buy_groceries_fries, "Buy potato"},
    {buy_groceries_juice, "Buy juice"},
    {buy_refrigerator, "Buy a refrigerator"},
    {buy_tv, "Buy a TV"},
    {buy_couch, "Buy a couch"},
};
// clang-format on

// The sum that a target of that type watches, if it is about money.
std::optional<double> moneyReached(typeOfTarget type, const PlayerData& player) {
    // The bank and pay cases follow pointers, so `bankData` or `jobData` must be set when such a
    // target is shown.
    switch (type) {
    case winCasino: return player.money_winCasino;
    case haveMoney: return player.balance;
    case haveMoneyInterestInBank: return player.bankData->summUnderPercents;
    // The pay that the job offers: raises and intellect do not count toward the target.
    case getJobProfit: return player.jobData->profitDay;
    // Empty rather than 0, because 0 is a real sum: a balance of 0 must still show as "0$".
    default: return std::nullopt;
    }
}

} // namespace

// Progress comes along, so a copy of a half-done target is half done too. `name`, `active` and the
// rewards keep the values they had here.
void Task::fill(const Task& data) {
    number = data.number;
    id = data.id;
    text = data.text;
    // The copy refers to the same list as `data` does, without keeping that list alive.
    set = data.set;
    completed = data.completed;
    type = data.type;
    count_actions_done = data.count_actions_done;
    count_actions = data.count_actions;
}

std::string Task::getTextTask() const {
    // Relies on the order of `typeOfTarget`, where the skills from charm to popularity stand
    // together. Their names are spelled as the points keys are, so `getNameFromID` finds them.
    // `points_any_career` stands just before the range and takes its text from the table.
    if (type >= points_charm && type <= points_popularity)
        return locText("Get points") + " " + getNameFromID(enumName(type));
    for (const auto& [target, description] : kDescriptions)
        if (target == type)
            return locText(description);
    return "";
}

std::string Task::getTextCountTask(const MyPlayer& myPlayer) const {
    // Must come before the money lookup: a target that counts nothing then needs no player data.
    if (count_actions == 0)
        return "";
    const std::optional<double> money = moneyReached(type, *myPlayer.player_data);
    const std::string done = money ? moneyText(*money) : numberText(count_actions_done);
    const std::string needed = money ? moneyText(count_actions) : numberText(count_actions);
    // With a balance of 420 and a `count_actions` of 1000 this reads "420$/1000$", the slash white
    // and the needed sum red.
    return done + colored("/", "white") + colored(needed, "red");
}

} // namespace game
