/*
 * Lets one district number choose among the player's separately named counters. Each constant
 * lists pointers to members of PlayerData, and read and raise apply the chosen one to the player
 * passed in, so the counts themselves live in the player's record.
 */
#pragma once

#include "data/DefaultsData.h"
#include "data/PlayerData.h"

#include <array>

namespace game {

// A goal counter that the player's record keeps for each district. Districts count from 1.
struct DistrictCounter {
    // Index 0 is district 1. An initializer that is too short still compiles and leaves null
    // member pointers at the end, so each constant must list all five.
    std::array<int PlayerData::*, DefaultsData::kDistricts> fields;

    // Unlike raise, this throws std::out_of_range for a number outside 1 to 5: district 0 gives
    // index -1, which turns into a huge unsigned index that at rejects.
    int read(const PlayerData& player, int district) const { return player.*fields.at(district - 1); }

    // A number that no district has counts nowhere.
    void raise(PlayerData& player, int district) const {
        if (district >= 1 && district <= DefaultsData::kDistricts)
            player.*fields[district - 1] += 1;
    }
};

namespace DistrictCounters {

using P = PlayerData;

// clang-format off
inline constexpr DistrictCounter kLooks{{&P::count_looks_d1, &P::count_looks_d2, &P::count_looks_d3, &P::count_looks_d4, &P::count_looks_d5}};
inline constexpr DistrictCounter kHomeGoods{{&P::count_homeGoods_d1, &P::count_homeGoods_d2, &P::count_homeGoods_d3, &P::count_homeGoods_d4, &P::count_homeGoods_d5}};
// The position in the list, not the field's name, decides the district, so the order d1 to d5 must
// hold.
inline constexpr DistrictCounter kUpgradesToLevel1{{&P::count_companyUpgrades_d1_l1, &P::count_companyUpgrades_d2_l1, &P::count_companyUpgrades_d3_l1, &P::count_companyUpgrades_d4_l1, &P::count_companyUpgrades_d5_l1}};
inline constexpr DistrictCounter kUpgradesToLevel5{{&P::count_companyUpgrades_d1_l5, &P::count_companyUpgrades_d2_l5, &P::count_companyUpgrades_d3_l5, &P::count_companyUpgrades_d4_l5, &P::count_companyUpgrades_d5_l5}};
inline constexpr DistrictCounter kUpgradesToLevel10{{&P::count_companyUpgrades_d1_l10, &P::count_companyUpgrades_d2_l10, &P::count_companyUpgrades_d3_l10, &P::count_companyUpgrades_d4_l10, &P::count_companyUpgrades_d5_l10}};
// clang-format on

} // namespace DistrictCounters
} // namespace game
