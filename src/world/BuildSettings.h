/*
 * Holds the plain values of one building and its company, which BuildObject inherits and turns
 * into its Build and Company records.
 */
#pragma once

#include "data/Enums.h"

#include <string>

namespace game {

// What the district says about one building and the company in it.
struct BuildSettings {
    std::string idBuild;
    std::string nameOfPlace;
    int numberDistrict = 1;
    typeBuilds typeBuild = typeBuilds::none;
    sizeBuilds sizeBuild = sizeBuilds::none;
    bool openActions = true;
    bool rent = false;
    bool show = true;
    double priceRent = 0;
    double priceVisit = 0;
    double priceRealty = 0;
    float energyRecoveryTime = 0;
    int facecontrolNeedCharm = 0;
    int statusRealty = 0;
    int maxFreeAreaM2 = 0;
    // The opening and the closing hour; both 0 for a place without opening hours.
    int workHours_1 = 0;
    int workHours_2 = 0;
    int levelBuild = 1;
    int numberZone = 0;

    std::string id_company;
    std::string name_company;
    double price_company = 0;
    bool forSale = true;
    // Slot by slot, these pair with count_req_1 to count_req_4 below. A slot left at none is
    // passed over by makeCompany, whatever its count says.
    TypePoints type_req_1 = TypePoints::none;
    TypePoints type_req_2 = TypePoints::none;
    TypePoints type_req_3 = TypePoints::none;
    TypePoints type_req_4 = TypePoints::none;
    int count_req_1 = 0;
    int count_req_2 = 0;
    int count_req_3 = 0;
    int count_req_4 = 0;

    // Names every field of the struct. The list is kept by hand, so a field added above becomes
    // part of the description only when it is added here as well.
    DESCRIBE_RECORD("BuildSettings", idBuild, nameOfPlace, numberDistrict, typeBuild, sizeBuild, openActions, rent,
                    show, priceRent, priceVisit, priceRealty, energyRecoveryTime, facecontrolNeedCharm, statusRealty,
                    maxFreeAreaM2, workHours_1, workHours_2, levelBuild, numberZone, id_company, name_company,
                    price_company, forSale, type_req_1, type_req_2, type_req_3, type_req_4, count_req_1, count_req_2,
                    count_req_3, count_req_4)
};

} // namespace game
