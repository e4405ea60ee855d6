/*
 * Runs the carousel in which the player picks an own car before the list of places appears.
 * updateInfoCar() draws the car at indexCar and remembers it in currentCar, and the arrows change
 * the index and redraw. choose_car() turns the shown car into choosedCar and goes through
 * choose_district() and fill(), which ends by swapping the carousel for the list. A car parked
 * elsewhere can be looked at, painted black, but not chosen.
 */
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "panels/Panel_CarDealership.h"
#include "panels/Panel_Moving.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "world/CarObject.h"

namespace game {
namespace {

std::string litresText(double litres) {
    return numberText(roundHalfEven(litres, 1));
}

} // namespace

// The carousel and the list with its lower panel exclude each other, so one flag switches all four
// objects.
void Panel_Moving::showCarousel(bool shown) {
    panel_chooseCar->setActive(shown);
    button_RefuelAllCars->setActive(shown);
    panel_places->setActive(!shown);
    panel_lower->setActive(!shown);
    if (shown)
        updateInfoCar();
}

void Panel_Moving::updateInfoCar() {
    // An advertisement's reward asks for this whatever the screen shows.
    if (!panel_chooseCar->activeSelf())
        return;
    const std::vector<CarWithModel> list_my_cars = avatar().getCarsInThePlace();
    updateEnabledButtons(int(list_my_cars.size()));
    // Locked first, so that an empty list leaves it locked; checkCarIsHere() unlocks it for a car
    // in this building.
    button_ChooseCar->interactable = false;
    if (list_my_cars.empty())
        return;

    // at() throws for an index past the end. turnCarousel() bounds indexCar from below, and the
    // upper bound rests on the right arrow being off at the last car.
    const auto& [car, model] = list_my_cars.at(std::size_t(indexCar));
    currentCar = car;
    text_NameCar->setText(car->nameCar);
    text_Tank->setText(
        format("{}/{}{}", litresText(car->petrol), litresText(car->petrolMax), GlobalFunctions::locText("L")));
    text_Popularity->setText(Panel_CarDealership::bonusText(car->points_popularity));
    text_Attractiveness->setText(Panel_CarDealership::bonusText(car->points_charm));

    // The previous copy goes before the new one is made, so one car at a time stands on the point.
    hub().pointChoosedCar->destroyChildren();
    currentCarObject = model->copy(hub().pointChoosedCar);
    currentCarObject->setName(car->idCar);
    checkCarIsHere();
}

// With three cars and indexCar 2, the left arrow works and the right one is off, as 2 + 1 is not
// below 3. With no cars and indexCar 0 both are off.
void Panel_Moving::updateEnabledButtons(int carCount) {
    buttonLeft->interactable = indexCar > 0;
    buttonRight->interactable = indexCar + 1 < carCount;
}

// Needs the car and its copy that updateInfoCar() has just set. Whether the car is here is read
// from idBuild, while currentBuild supplies the place's name for the message.
void Panel_Moving::checkCarIsHere() {
    button_ChooseCar->interactable = isInside(currentCar->idBuild);
    if (button_ChooseCar->interactable)
        return showInfo({});
    setMaterialForCar(true);
    if (const auto& place = currentCar->currentBuild)
        showInfo(format("{} - {} ({}).", GlobalFunctions::locText("The car is here"),
                        GlobalFunctions::locText(place->nameOfPlace),
                        GlobalFunctions::locText(DefaultsData::getNameDistrict(place->numberDistrict))));
}

void Panel_Moving::setMaterialForCar(bool black) {
    CarObject& car = *currentCarObject->get<CarObject>();
    car.setMaterial(black ? material_black : car.material_current);
}

void Panel_Moving::nextCarAction() {
    turnCarousel(1);
}

void Panel_Moving::backCarAction() {
    turnCarousel(-1);
}

void Panel_Moving::turnCarousel(int step) {
    sounds().playSwipe();
    // A step of -1 from the first car stays at 0.
    indexCar = std::max(indexCar + step, 0);
    updateInfoCar();
}

void Panel_Moving::choose_car() {
    sounds().playClick();
    // Must precede choose_district(), which in own-car mode fills the list just when a car is
    // chosen.
    choosedCar = currentCar;
    choose_district(numberDistrict);
}

void Panel_Moving::back_choose_car() {
    sounds().playClick();
    // With no place chosen, a tutorial override still waiting from the list does nothing. indexCar
    // is kept, so the carousel returns to the same car.
    choosedPlace = nullptr;
    choosedCar = nullptr;
    showCarousel(true);
}

} // namespace game
