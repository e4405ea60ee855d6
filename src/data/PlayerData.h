#pragma once

#include "data/Enums.h"
#include "data/Forward.h"
#include "data/People.h"
#include "platform/system/Date.h"

namespace game {

// The player's own points of one kind, and what possessions add to them.
struct PointsWithBonus {
    int own = 0;
    int bonus = 0;

    int total() const { return own + bonus; }
};

// The whole saved state of one game: who the character is, the clock, the needs, money, points, possessions and the
// counters that goals watch. `MyPlayer` owns it. Books, courses, home goods, homes and companies are shared with the
// catalogue or the scene until the next load.
struct PlayerData {
    static constexpr float kFullNeed = 100;

    std::string namePlayer;
    // The name on the leaderboard.
    std::string namePlayerID;
    // The key of the current look in `clothes`; empty for none.
    std::string idLook;
    std::string headId;
    // The district that the saved position belongs to.
    std::string currentDistrictID;
    std::string currentIdStoryTask;
    std::string skinId;
    std::string idHairstyle;
    std::string idBeard;
    int currentNumberStoryTask = 0;
    // The current tutorial step; 0 while no tutorial runs.
    int task_tutorial_number = 0;

    // The minute of the day.
    float timeValue = 0;
    int day = 0;
    // Monday is 1.
    int dayWeek = 0;
    int numberDistrict = 0;

    // The needs, each from 0 to `kFullNeed`.
    float energy = 0, emotions = 0, food = 0, intox = 0, health = 0;
    double balance = 0;
    double medPayment = 0;
    game::sex sex{};
    float weight = 0;
    // Calories: eaten today, the daily norm, and burnt toward the next charm point.
    float ccalToday = 0, ccalNorm = 0, ccalCounter = 0;
    int skinIndex = 0;

    // The streak day of the next daily gift, and the local date on which it is due.
    int currentDayGift = 0;
    bool getGiftToday = false;
    std::string nextDayGift;
    DateTime nextDateGift;

    int coefPoints = 1;
    int points_charm = 0, points_extraCharm = 0, points_intellect = 0, points_rhetoric = 0;
    int points_cooking = 0, points_music = 0, points_dance = 0;
    int points_totalWork = 0, points_sales = 0, points_IT = 0, points_business = 0, points_design = 0;
    int points_popularity = 0, points_strength = 0;

    float speedMove = 3;
    float currentLocation_pos_x = 0, currentLocation_pos_y = 0, currentLocation_pos_z = 0;
    TypeBranch typeBranch{};

    // Neither is ever null: a job with an empty `id` means none.
    std::shared_ptr<Bank> bankData;
    std::shared_ptr<Job> jobData;
    std::shared_ptr<Task> currentTask;

    // The groceries that the avatar carries.
    Table<ProductFood> inv_products;
    // Rented and bought homes.
    Table<Build> realty;
    Table<Book> books;
    Table<Car> cars;
    OrderedMap<std::string, structClothesPlayer> clothes;
    OrderedMap<std::string, structHumans> contacts;
    // By the id of the home.
    OrderedMap<std::string, std::vector<std::shared_ptr<HomeGoods>>> homeItems;
    Table<Course> courses;
    Table<Company> companies;
    Table<SetOfGoals> setsOfGoals;
    TaskTable dynamic_tutorial_tasks;
    TaskTable main_tutorial_tasks;
    // The building that the player is in; null in the street.
    std::shared_ptr<Build> currentBuild;
    std::shared_ptr<Location> currentLocation;

    // The goal counters; "d" is the district and "l" the upgrade level.
    int money_winCasino = 0;
    int count_looks_d1 = 0, count_looks_d2 = 0, count_looks_d3 = 0, count_looks_d4 = 0, count_looks_d5 = 0;
    int count_homeGoods_d1 = 0, count_homeGoods_d2 = 0, count_homeGoods_d3 = 0, count_homeGoods_d4 = 0,
        count_homeGoods_d5 = 0;
    int count_companyUpgrades_d1_l1 = 0, count_companyUpgrades_d2_l1 = 0, count_companyUpgrades_d3_l1 = 0,
        count_companyUpgrades_d4_l1 = 0, count_companyUpgrades_d5_l1 = 0;
    int count_companyUpgrades_d1_l5 = 0, count_companyUpgrades_d2_l5 = 0, count_companyUpgrades_d3_l5 = 0,
        count_companyUpgrades_d4_l5 = 0, count_companyUpgrades_d5_l5 = 0;
    int count_companyUpgrades_d1_l10 = 0, count_companyUpgrades_d2_l10 = 0, count_companyUpgrades_d3_l10 = 0,
        count_companyUpgrades_d4_l10 = 0, count_companyUpgrades_d5_l10 = 0;
    int count_hairstyle = 0, count_readedBooks = 0, count_jobIncreases = 0;
    int count_datings = 0, count_friends = 0, count_loves = 0;
    int count_completedCourses_level_1 = 0, count_completedCourses_level_2 = 0, count_completedCourses_level_3 = 0;

    // Not a saved field: after a load, it keeps alive the goal lists that only a `Task::set` refers to.
    std::vector<std::shared_ptr<void>> linkedRecords;

    PlayerData();

    // Sets the goal counters to 0.
    void fill_newGame();
    // The bonus is that of all owned cars.
    PointsWithBonus getPopularity() const;
    // The bonus is that of the current look and of the best car parked at the current building.
    PointsWithBonus getCharm() const;
    // The field that holds the player's own points of that kind; null for `none`, and for a text that is no points key.
    int* pointsField(TypePoints kind);
    int* pointsField(std::string_view key);

    SAVED_FIELDS(PlayerData, namePlayer, namePlayerID, idLook, headId, currentDistrictID, currentIdStoryTask, skinId,
                 idHairstyle, idBeard, currentNumberStoryTask, task_tutorial_number, timeValue, day, dayWeek,
                 numberDistrict, energy, emotions, food, intox, health, balance, medPayment, sex, weight, ccalToday,
                 ccalNorm, ccalCounter, skinIndex, currentDayGift, getGiftToday, nextDayGift, nextDateGift, coefPoints,
                 points_charm, points_extraCharm, points_intellect, points_rhetoric, points_cooking, points_music,
                 points_dance, points_totalWork, points_sales, points_IT, points_business, points_design,
                 points_popularity, points_strength, speedMove, currentLocation_pos_x, currentLocation_pos_y,
                 currentLocation_pos_z, typeBranch, bankData, jobData, currentTask, inv_products, realty, books, cars,
                 clothes, contacts, homeItems, courses, companies, setsOfGoals, dynamic_tutorial_tasks,
                 main_tutorial_tasks, currentBuild, currentLocation, money_winCasino, count_looks_d1, count_looks_d2,
                 count_looks_d3, count_looks_d4, count_looks_d5, count_homeGoods_d1, count_homeGoods_d2,
                 count_homeGoods_d3, count_homeGoods_d4, count_homeGoods_d5, count_companyUpgrades_d1_l1,
                 count_companyUpgrades_d2_l1, count_companyUpgrades_d3_l1, count_companyUpgrades_d4_l1,
                 count_companyUpgrades_d5_l1, count_companyUpgrades_d1_l5, count_companyUpgrades_d2_l5,
                 count_companyUpgrades_d3_l5, count_companyUpgrades_d4_l5, count_companyUpgrades_d5_l5,
                 count_companyUpgrades_d1_l10, count_companyUpgrades_d2_l10, count_companyUpgrades_d3_l10,
                 count_companyUpgrades_d4_l10, count_companyUpgrades_d5_l10, count_hairstyle, count_readedBooks,
                 count_jobIncreases, count_datings, count_friends, count_loves, count_completedCourses_level_1,
                 count_completedCourses_level_2, count_completedCourses_level_3)
};

} // namespace game
