/*
 * Computes the player's popularity and charm from own points plus possessions, and maps a kind of
 * points, or its key, to the field that stores it. The bonuses are worked out anew on each call
 * and never written back.
 */
#include "data/Records.h"

#include <algorithm>

namespace game {

// Both records exist from the start, so that code can read them without a null check.
PlayerData::PlayerData() : bankData(std::make_shared<Bank>()), jobData(std::make_shared<Job>()) {}

void PlayerData::fill_newGame() {
    money_winCasino = 0;
    // Counters are found by type and name, so a new `int` field with this prefix needs no line
    // here; `money_winCasino` lacks the prefix and is set by hand.
    forEachField(*this, []<class Field>(const std::string& name, Field& field) {
        if constexpr (std::is_same_v<Field, int>)
            if (name.starts_with("count_"))
                field = 0;
    });
}

PointsWithBonus PlayerData::getPopularity() const {
    int bonus = 0;
    for (const auto& [id, car] : cars)
        bonus += car->points_popularity;
    return {points_popularity, bonus};
}

PointsWithBonus PlayerData::getCharm() const {
    // Cars here do not add up, but the look does: parked cars with 3 and 5 and a look with 4 give
    // 5 + 4 = 9.
    int bonus = 0;
    for (const auto& [id, car] : cars)
        if (currentBuild && car->idBuild == currentBuild->idBuild)
            bonus = std::max(bonus, car->points_charm);
    if (const auto look = clothes.find(idLook); !idLook.empty() && look != clothes.end())
        bonus += look->second.points_charm;
    return {points_charm, bonus};
}

int* PlayerData::pointsField(TypePoints kind) {
    switch (kind) {
    case TypePoints::points_totalWork: return &points_totalWork;
    case TypePoints::points_sales: return &points_sales;
    case TypePoints::points_IT: return &points_IT;
    case TypePoints::points_business: return &points_business;
    case TypePoints::points_design: return &points_design;
    case TypePoints::points_popularity: return &points_popularity;
    case TypePoints::points_charm: return &points_charm;
    case TypePoints::points_extraCharm: return &points_extraCharm;
    case TypePoints::points_intellect: return &points_intellect;
    case TypePoints::points_rhetoric: return &points_rhetoric;
    case TypePoints::points_cooking: return &points_cooking;
    case TypePoints::points_music: return &points_music;
    case TypePoints::points_dance: return &points_dance;
    default: return nullptr;
    }
}

int* PlayerData::pointsField(std::string_view key) {
    return pointsField(enumFromName<TypePoints>(key).value_or(TypePoints::none));
}

} // namespace game
