#pragma once

#include "data/Enums.h"
#include "data/Forward.h"

namespace game {

// The record of one building, made from its scene object's settings. A home's record also holds its groceries.
struct Build {
    struct Way {
        int minutes = 0;
        // Money, or litres of fuel for the player's own car.
        double fare = 0;
    };

    std::string idBuild;
    int numberDistrict = 0;
    // In English; `nameOfPlace_sort` is its translation.
    std::string nameOfPlace;
    std::string nameOfPlace_sort;
    typeBuilds typeBuild{};
    sizeBuilds sizeBuild{};
    bool openActions = false;
    // Listed for travel and in the navigator.
    bool show = false;
    bool rent = false;
    bool notShowTargetLocation = false;
    bool thisIsReward = false;
    double priceRent = 0;
    double priceVisit = 0;
    double priceRealty = 0;
    // The percentage by which sleep is shorter here.
    float energyRecoveryTime = 0;
    int facecontrolNeedCharm = 0;
    // A home's stars, or the class of car that a dealership sells.
    int statusRealty = 0;
    int maxFreeAreaM2 = 0;
    // The hours of opening and closing.
    int workHours_1 = 0;
    int workHours_2 = 0;
    int levelBuild = 1;
    // The place along the district, which gives travel its distances.
    int numberZone = 0;
    std::shared_ptr<Company> company;
    Table<ProductFood> inv_products;
    // The outfits that a boutique offers.
    std::vector<std::string> list_sets;

    void fill(const BuildObject* buildObject);
    bool isHome() const { return typeBuild == typeBuilds::apartment || typeBuild == typeBuilds::house; }
    bool checkMyBusiness(const PlayerData& playerData) const;
    bool workHere(const PlayerData& playerData) const;
    // Adds to the home's stock of a product, or takes from it.
    void save_Product(const std::string& id, double count);
    // The way here from `currentBuild`, by `metro`, `taxi` or `my_cars`.
    Way getTimeWay(const Build& currentBuild, TypePlace type) const;

    SAVED_FIELDS(Build, idBuild, numberDistrict, nameOfPlace, nameOfPlace_sort, typeBuild, sizeBuild, openActions, show,
                 rent, notShowTargetLocation, thisIsReward, priceRent, priceVisit, priceRealty, energyRecoveryTime,
                 facecontrolNeedCharm, statusRealty, maxFreeAreaM2, workHours_1, workHours_2, levelBuild, numberZone,
                 company, inv_products, list_sets)
};

} // namespace game
