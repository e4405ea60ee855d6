#pragma once

#include "data/Prelude.h"

#include <stdexcept>

// The names of the records and of the tables that hold them, for headers that need no more.
namespace game {

struct ActionMyPlayer;
struct Bank;
struct Book;
struct Build;
struct Car;
struct Company;
struct Course;
struct Food;
struct HomeGoods;
struct Job;
struct Location;
struct PlayerData;
struct ProductFood;
struct SetOfGoals;
struct structClothesPlayer;
struct structHumans;
struct Task;

class BuildObject;
class Human;
class MyPlayer;
class SceneControl;

// Records by their ids. No row is null.
template <class Row>
using Table = OrderedMap<std::string, std::shared_ptr<Row>>;
using TaskTable = OrderedMap<int, std::shared_ptr<Task>>;

// Amounts by points key (a name of `TypePoints`); rewards also use `kMoneyKey`.
using PointsTable = OrderedMap<std::string, int>;
inline constexpr char kMoneyKey[] = "money";

// The row of that key, or null.
template <class Rows>
typename Rows::mapped_type findRow(const Rows& table, const typename Rows::key_type& key) {
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second;
}

// Adds a row under a new key. A key that the table holds already is a bug, and throws std::logic_error.
template <class Rows>
void addRow(Rows& table, const typename Rows::key_type& key, typename Rows::mapped_type row) {
    if (!table.try_emplace(key, std::move(row)).second)
        throw std::logic_error(format("the table already has the key {}", key));
}

} // namespace game
