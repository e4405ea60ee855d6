#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

struct CompanyUpgrade {
    bool bought = false;
    double price = 0;
    typeUpgrade kind{};
    // Percent, or points.
    double value = 0;

    SAVED_TUPLE(bought, price, kind, value)
};

// A business of the city. Once bought it earns a daily profit, pays a weekly tax and can be improved level by level.
// Companies of one name form a chain, which earns more when all of it is owned.
struct Company {
    struct Network {
        int owned = 1;
        int total = 1;
        bool whole = false;
    };

    static constexpr int kUpgradeLevels = 10;

    std::string id;
    std::string idBuild;
    std::string name;
    int numberDistrict = 0;
    bool forSale = false;
    // The points that the bought upgrades grant.
    int extraPointBusiness = 0, extraPointIT = 0, extraPointSales = 0, extraPointDesign = 0;
    int extraPointIntellect = 0, extraPointPopulatiry = 0;
    double price = 0;
    double profit = 0;
    double profitAfterUpgrade = 0;
    double taxEveryWeek = 0;
    PointsTable requirements;
    Table<Job> jobs;
    // By level, from 1.
    OrderedMap<int, CompanyUpgrade> dict_upgrades;

    // Sets the price, and the daily profit that goes with it.
    void setPrice(double value);
    // Makes the levels, none of them bought, unless the company has them already.
    void loadUpgrades();
    // Works out profit, tax and extra points from the bought levels.
    void calculateCurrentUpgrades(const MyPlayer& myPlayer);
    Network getNetwork(const MyPlayer& myPlayer) const;
    std::string getUpgradeText(int level) const;

    SAVED_FIELDS(Company, id, idBuild, name, numberDistrict, forSale, extraPointBusiness, extraPointIT, extraPointSales,
                 extraPointDesign, extraPointIntellect, extraPointPopulatiry, price, profit, profitAfterUpgrade,
                 taxEveryWeek, requirements, jobs, dict_upgrades)
};

} // namespace game
