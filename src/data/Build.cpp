/*
 * Fills a building's record from its scene object, tells how the player stands to its company,
 * keeps its groceries and prices the way to it. workHere, save_Product and getTimeWay read the
 * identity or the position that fill copies, so the record must be filled or loaded before them.
 * Distances are counted in zones, by one rule within a district and another between districts.
 */
#include "data/Records.h"
#include "world/BuildObject.h"

namespace game {
namespace {

constexpr int kZonesPerDistrict = 10;
// What passing through a whole district adds to the way.
constexpr int kZonesPerCrossing = 13;

struct Tariff {
    float minutes = 0;
    float minutesPerZone = 0;
    double fare = 0;
    double farePerDistrict = 0;
    double farePerZone = 0;
};

// A kind of travel outside these three gets zero rates, so its way takes 0 minutes and costs
// nothing.
Tariff tariffOf(TypePlace way) {
    switch (way) {
    case TypePlace::metro: return {10, 4.2f, 1, 1, 0};
    case TypePlace::taxi: return {1, 2.5f, 7, 7, 3};
    case TypePlace::my_cars: return {1, 2.2f, 1, 3, 0.1};
    default: return {};
    }
}

} // namespace

// A null object leaves the record as it was. The company, groceries, outfits and translated name
// are not copied, so filling again keeps them.
void Build::fill(const BuildObject* buildObject) {
    if (!buildObject)
        return;
    idBuild = buildObject->idBuild;
    numberDistrict = buildObject->numberDistrict;
    nameOfPlace = buildObject->nameOfPlace;
    typeBuild = buildObject->typeBuild;
    sizeBuild = buildObject->sizeBuild;
    openActions = buildObject->openActions;
    show = buildObject->show;
    rent = buildObject->rent;
    priceRent = buildObject->priceRent;
    priceVisit = buildObject->priceVisit;
    priceRealty = buildObject->priceRealty;
    energyRecoveryTime = buildObject->energyRecoveryTime;
    facecontrolNeedCharm = buildObject->facecontrolNeedCharm;
    statusRealty = buildObject->statusRealty;
    maxFreeAreaM2 = buildObject->maxFreeAreaM2;
    workHours_1 = buildObject->workHours_1;
    workHours_2 = buildObject->workHours_2;
    levelBuild = buildObject->levelBuild;
    numberZone = buildObject->numberZone;
}

bool Build::checkMyBusiness(const PlayerData& playerData) const {
    return company && playerData.companies.contains(company->id);
}

bool Build::workHere(const PlayerData& playerData) const {
    return company && !company->id.empty() && company->idBuild == idBuild &&
           playerData.jobData->idCompany == company->id;
}

// A negative count takes from the stock. Taking 5 from a stock of 2 gives -3, so the row is
// erased.
void Build::save_Product(const std::string& id, double count) {
    std::shared_ptr<ProductFood>& stock = inv_products[id];
    if (!stock) {
        stock = std::make_shared<ProductFood>(id);
        stock->idPlace = idBuild;
    }
    stock->count += count;
    logInfo(format("Save in home {} count +{}", id, numberText(count)));
    // Erasing the row also ends the reference held in stock, so this has to stay the last step.
    if (stock->count <= 0)
        inv_products.erase(inv_products.find(id));
}

// A taxi from zone 4 of district 1 to zone 7 of district 3 covers 4 + 2 * (10 - 7) + 13 * 1 = 23
// zones. That is 1 + 2.5 * 23 = 58.5 minutes, cut to 58, and a fare of 7 + 2 * 7 + 3 * 23 = 90.
Build::Way Build::getTimeWay(const Build& currentBuild, TypePlace type) const {
    const Tariff tariff = tariffOf(type);
    const int districts = std::abs(currentBuild.numberDistrict - numberDistrict);
    const int zones = districts == 0 ? std::abs(currentBuild.numberZone - numberZone)
                                     : currentBuild.numberZone + 2 * (kZonesPerDistrict - numberZone) +
                                           kZonesPerCrossing * (districts - 1);
    const double zoneFare = districts == 0 ? tariff.farePerZone * zones
                                           : static_cast<float>(tariff.farePerZone) * static_cast<float>(zones);
    return {truncateToInt(tariff.minutes + tariff.minutesPerZone * static_cast<float>(zones)),
            tariff.fare + districts * tariff.farePerDistrict + zoneFare};
}

} // namespace game
