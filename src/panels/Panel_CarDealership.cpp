/*
 * Lists the cars that this dealership may sell, shows one of them as a model on the stage, and
 * sells it. fill builds the sorted list and resets indexCar; browsing moves that index, and
 * updateInfoCar redraws texts, model and buttons from it. The current building must be set before
 * fill, as its class selects the cars.
 */
#include "panels/Panel_CarDealership.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/Build.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "world/CarObject.h"

#include <algorithm>

namespace game {

using GlobalFunctions::locText;

// Zero and negative points both read as "0".
std::string Panel_CarDealership::bonusText(int points) {
    return points >= 1 ? format("+{}", points) : "0";
}

void Panel_CarDealership::fill() {
    list_.clear();
    for (const GameObject* model : sceneData().list_cars) {
        const auto& car = model->get<CarObject>()->car_data;
        if (car->forSale && car->status == playerData().currentBuild->statusRealty)
            list_.push_back(car);
    }
    // The sort is stable, so cars of equal price keep the scene's order.
    std::ranges::stable_sort(list_, {}, [](const auto& car) { return car->price; });
    indexCar = 0;
    updateInfoCar();
}

void Panel_CarDealership::updateInfoCar() {
    // Comes before the empty check so that an empty list still updates the buttons.
    updateEnabledButtons();
    if (list_.empty())
        return;
    const Car& car = *list_[indexCar];
    text_NameCar->setText(car.nameCar);
    text_Price->setText(GlobalFunctions::moneyText(car.price));
    text_Tank->setText(numberText(car.petrolMax));
    text_Popularity->setText(bonusText(car.points_popularity));
    text_Attractiveness->setText(bonusText(car.points_charm));

    // action_close switches the spot off, so it is switched on again for each car shown.
    positionObject->setActive(true);
    // The previous model is removed first, or the cars would pile up on the spot.
    positionObject->destroyChildren();
    if (const GameObject* model = findRow(sceneData().dict_cars, car.idCar))
        model->copy(positionObject).setName("CarBuy");
}

void Panel_CarDealership::updateEnabledButtons() {
    buttonLeft->interactable = indexCar > 0;
    // With an empty list this compares 1 with 0, so the button is off.
    buttonRight->interactable = indexCar + 1 < std::ssize(list_);
    Shopping::labelOffer(*buttonBuy, locText("Buy"), list_.empty() ? 0 : list_[indexCar]->price, !list_.empty());
}

void Panel_CarDealership::browse(int step) {
    sounds().playClick();
    // A step past either end is ignored: with three cars, going on from index 2 stays at 2.
    if (indexCar + step >= 0 && indexCar + step < std::ssize(list_))
        indexCar += step;
    updateInfoCar();
}

void Panel_CarDealership::nextCarAction() {
    browse(1);
}

void Panel_CarDealership::backCarAction() {
    browse(-1);
}

void Panel_CarDealership::buyAction() {
    sounds().playDrop();
    // Throws if the list is empty, so a sale needs a car on show.
    const Car& car = *list_.at(indexCar);
    // Stays off after the sale until the buttons are next updated, for example by browsing.
    buttonBuy->interactable = false;
    avatar().updateBalance(-car.price);
    showMessage(format("{} {}! {}", locText("Congratulations on buying the"), car.nameCar,
                       locText("Your car is in the parking lot next to the dealership")),
                locText("Manager"));
    avatar().saveNewCar(car);
    hub().updateCarsOnThePoints();
    playPurchaseEffect(*buttonBuy);
}

void Panel_CarDealership::action_close() {
    sounds().playClick();
    positionObject->setActive(false);
    gameUI().close_panel(object());
}

} // namespace game
