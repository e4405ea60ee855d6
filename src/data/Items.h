#pragma once

#include "data/DisplayModel.h"
#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// A book of the catalogue, or an owned one with the reading done so far. Times are in game minutes.
struct Book : DisplayModel {
    std::string id;
    std::string nameBook;
    double price = 0;
    float time = 0;
    float timeDone = 0;
    bool complete = false;
    // Granted when the book is finished.
    PointsTable dict_Improvements;

    explicit Book(std::string id = "") : id(std::move(id)) {}
    void setImprovements(const std::string& key, int points);

    SAVED_FIELDS(Book, id, nameBook, price, time, timeDone, complete, DISPLAY_MODEL_FIELDS, dict_Improvements)
};

// A car model, or an owned car. A model keeps its model id in `idCar`; an owned car keeps that in `id`, and has an
// `idCar` of its own.
struct Car {
    std::string id;
    std::string idCar;
    std::string nameCar;
    double price = 0;
    // Litres.
    double petrolMax = 0;
    double petrol = 0;
    // The class, 1 to 3: a dealership sells only its own.
    int status = 0;
    int stageUpgrade = 0;
    // Charm counts while the car is parked where the player is; popularity counts always.
    int points_charm = 0;
    int points_popularity = 0;
    float hp = 0;
    float speed = 0;
    bool forSale = false;
    bool purchase = false;
    // Where an owned car is parked, as is `currentBuild`.
    std::string idBuild;
    float pos_x = 0, pos_y = 0, pos_z = 0;
    std::shared_ptr<Build> currentBuild;

    // Makes this an owned car of that model, with a full tank. The buyer parks it.
    void fill(const Car& model);

    SAVED_FIELDS(Car, id, idCar, nameCar, price, petrolMax, petrol, status, stageUpgrade, points_charm,
                 points_popularity, hp, speed, forSale, purchase, idBuild, pos_x, pos_y, pos_z, currentBuild)
};

// A dish or drink of a menu. The needs change by these amounts over the whole meal of `time` minutes.
struct Food : DisplayModel {
    std::string id;
    std::string nameFood;
    double price = 0;
    // The cooking points needed to make it at home.
    int levelCooking = 0;
    // The lowest level of a place that serves it.
    int levelBuild = 1;
    float energy = 0, emotions = 0, food = 0, intox = 0;
    float ccal = 0;
    float time = 0;
    // Amounts by product id.
    OrderedMap<std::string, double> dict_Ingridients;

    explicit Food(std::string id) : id(std::move(id)) {}
    // A dish without a name takes that of its first ingredient that is a known grocery.
    void setIngridients(const std::string& idProduct, double count);
};

// A piece of furniture or an appliance, with the action that it offers at home.
struct HomeGoods : DisplayModel {
    // The values of `type_placement`.
    static constexpr int kAnyHome = 0;
    static constexpr int kUnrentedHome = 1;
    static constexpr int kHouseOnly = 2;

    // Of a placed item; `idGoods` is the catalogue's key and `idParent` the home.
    std::string id;
    std::string idGoods;
    std::string idParent;
    std::string name;
    std::string nameAction;
    double price = 0;
    int areaM2 = 0;
    int indexIcon = 0;
    int type_placement = kAnyHome;
    float energy = 0, emotions = 0, food = 0;
    float calories = 0;
    float time = 0;
    game::typeItem typeItem{};
    typeActions typeAction{};
    // What it takes to buy the item; an empty key for nothing.
    std::string needPointsID_1;
    int needPointsCount_1 = 0;

    SAVED_FIELDS(HomeGoods, id, idGoods, idParent, name, nameAction, price, areaM2, indexIcon, type_placement, energy,
                 emotions, food, calories, time, typeItem, typeAction, DISPLAY_MODEL_FIELDS, needPointsID_1,
                 needPointsCount_1)
};

// A grocery of the catalogue, or a stock of it. Price and calories are for one unit.
struct ProductFood : DisplayModel {
    std::string id;
    // Where a stock lies: "player", or the id of a home.
    std::string idPlace;
    double count = 0;
    std::string name;
    double price = 0;
    float ccal = 0;
    int status = 0;
    // Sold in every district, not only in the last.
    bool sale_market = true;

    ProductFood() = default;
    // Takes name, price, status and model from the catalogue's row of that id, but not its calories.
    explicit ProductFood(std::string id);

    SAVED_FIELDS(ProductFood, id, idPlace, count, name, price, ccal, status, sale_market, DISPLAY_MODEL_FIELDS)
};

} // namespace game
