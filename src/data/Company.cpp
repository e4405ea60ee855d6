/*
 * Derives a company's earnings, tax and upgrade levels from its price. setPrice comes first, since
 * loadUpgrades takes the cost of each level from the price and calculateCurrentUpgrades starts
 * from the profit. The last also needs the catalogue and the player's companies, through
 * getNetwork, to know whether the chain is complete. getUpgradeText describes a level by the same
 * level constants and the same careerPointOf that grant its points, so the text and the effect
 * change together.
 */
#include "data/Company.h"

#include "core/MyPlayer.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/PlayerData.h"

#include <algorithm>

namespace game {
namespace {

using GlobalFunctions::locText;

// A company earns its price in this many days.
constexpr double kPaybackDays = 600;
constexpr double kTaxRate = 0.25;
constexpr double kWholeChainFactor = 1.1;

// The levels that grant a point beside their own effect.
constexpr int kCareerLevel = 3;
constexpr int kIntellectLevel = 5;
constexpr int kPopularityLevel = 8;

struct UpgradeRow {
    // Of the company's price.
    double percent;
    typeUpgrade kind;
    double value;
};

// clang-format off
constexpr UpgradeRow kUpgrades[Company::kUpgradeLevels] = {
    {2, typeUpgrade::profit, 10},
    {2.5, typeUpgrade::tax, 10},
    {3, typeUpgrade::profit, 15},
    {3.5, typeUpgrade::tax, 15},
    {4, typeUpgrade::profit, 20},
    {4.5, typeUpgrade::tax, 20},
    {5, typeUpgrade::profit, 25},
    {5.5, typeUpgrade::tax, 25},
    {6, typeUpgrade::profit, 30},
    {6.5, typeUpgrade::extraPointBusiness, 1},
};
// clang-format on

// The field for the career point of the company's first requirement; null when that is no career.
int Company::*careerPointOf(const Company& company) {
    // The first requirement alone decides, so the order of the requirements matters. A name that
    // is no TypePoints value becomes none and ends in null too.
    if (company.requirements.empty())
        return nullptr;
    switch (enumFromName<TypePoints>(company.requirements.front().first).value_or(TypePoints::none)) {
    case TypePoints::points_sales: return &Company::extraPointSales;
    case TypePoints::points_IT: return &Company::extraPointIT;
    case TypePoints::points_design: return &Company::extraPointDesign;
    default: return nullptr;
    }
}

std::string effectText(const CompanyUpgrade& upgrade) {
    const std::string value = numberText(upgrade.value);
    switch (upgrade.kind) {
    case typeUpgrade::profit: return format("{} +{}%", locText("Profit"), value);
    case typeUpgrade::tax: return format("{} -{}%", locText("Taxes"), value);
    case typeUpgrade::extraPointBusiness: return format("{} +{}", locText("Business"), value);
    default: return "";
    }
}

} // namespace

void Company::setPrice(double value) {
    price = value;
    profit = roundHalfEven(price / kPaybackDays);
}

// Levels count from 1 in the order of the rows. try_emplace leaves an existing level alone, which
// protects the bought flags but also keeps the old costs after a change of price. At a price of
// 60000 level 1 costs 2%, or 1200.
void Company::loadUpgrades() {
    int level = 0;
    for (const UpgradeRow& row : kUpgrades)
        dict_upgrades.try_emplace(++level,
                                  CompanyUpgrade{false, roundHalfEven(price * row.percent / 100), row.kind, row.value});
}

// Starts from the base profit and rate on each call, so repeated calls do not compound. Upgrades
// multiply: a profit of 100 with levels 1 and 2 bought becomes 110, the tax rate 0.25 * 0.9 =
// 0.225, and the tax 24.75, rounded to 25.
void Company::calculateCurrentUpgrades(const MyPlayer& myPlayer) {
    double dailyProfit = profit;
    double taxRate = kTaxRate;
    for (const auto& [level, upgrade] : dict_upgrades) {
        if (!upgrade.bought)
            continue;
        if (upgrade.kind == typeUpgrade::profit)
            dailyProfit *= 1 + upgrade.value / 100;
        else if (upgrade.kind == typeUpgrade::tax)
            taxRate *= 1 - upgrade.value / 100;
        else if (upgrade.kind == typeUpgrade::extraPointBusiness)
            extraPointBusiness = truncateToInt(upgrade.value);

        // These points hang on the level, not on the kind of upgrade, and come on top of the
        // effect above. They are set to 1 rather than added, so calling again does not raise them.
        if (level == kCareerLevel && careerPointOf(*this))
            this->*careerPointOf(*this) = 1;
        else if (level == kIntellectLevel)
            extraPointIntellect = 1;
        else if (level == kPopularityLevel)
            extraPointPopulatiry = 1;
    }
    // The chain's bonus comes before the tax, so a whole chain pays more tax as well.
    if (getNetwork(myPlayer).whole)
        dailyProfit *= kWholeChainFactor;
    taxEveryWeek = roundHalfEven(taxRate * dailyProfit);
    profitAfterUpgrade = roundHalfEven(dailyProfit);
}

Company::Network Company::getNetwork(const MyPlayer& myPlayer) const {
    int owned = 0;
    int total = 0;
    for (const auto& [key, company] : DataGame::dict_Companies) {
        if (company->name != name)
            continue;
        ++total;
        owned += myPlayer.player_data->companies.contains(key);
    }
    // Both counts are shown as at least 1, even when the player owns none, but whole is judged on
    // the real counts. A single company is no chain: 1 of 1 is not whole, while 2 of 2 is.
    return {std::max(owned, 1), std::max(total, 1), owned == total && owned > 1};
}

std::string Company::getUpgradeText(int level) const {
    const auto upgrade = dict_upgrades.find(level);
    if (upgrade == dict_upgrades.end())
        return "";
    std::string text = effectText(upgrade->second);
    if (level == kIntellectLevel)
        text += locText(", intellect +1");
    else if (level == kPopularityLevel)
        text += locText(", popularity +1");
    else if (level == kCareerLevel && careerPointOf(*this))
        text += format("{} {} {} +1", locText(","), GlobalFunctions::getNameFromID(requirements.front().first),
                       locText("point"));
    return text;
}

} // namespace game
