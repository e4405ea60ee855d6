/*
 * Fills the travel screen's list of places and decides whether the player may set off. fill()
 * prices the list from origin_, placeChosen() then stores the fare in price_ and the minutes in
 * timeWay, and obstacle() weighs both before the GO button is unlocked. The ride code later spends
 * the same two values. In own-car mode an empty choosedCar means that the carousel stands in place
 * of the list. onDisable() clears the choice, the car and the ride, so that the next opening
 * starts afresh.
 */
#include "panels/Panel_Moving.h"

#include "core/GameUI.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/OpeningHours.h"
#include "data/Records.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialManager.h"

namespace game {
namespace {

using namespace GlobalFunctions;

constexpr double kTutorialOverrideSeconds = 0.5;

std::string titleOf(TypePlace way) {
    switch (way) {
    case TypePlace::my_cars: return colored(locText("MY CARS"), "blue");
    case TypePlace::taxi: return colored(locText("TAXI"), "yellow");
    default: return colored(locText("METRO"), "red");
    }
}

} // namespace

bool Panel_Moving::byOwnCar() {
    return hub().type_place == TypePlace::my_cars;
}

// Besides answering, it shows the message, so a caller that gets true has nothing more to tell the
// player. It judges the stored numberDistrict, which must therefore be set before the call.
bool Panel_Moving::refusedByTutorial() const {
    const bool refused = numberDistrict > 1 && playerData().task_tutorial_number > 0;
    if (refused)
        showMessage(locText("While the tutorial is in progress, you cannot move to other districts!"),
                    locText("Tutorial"));
    return refused;
}

// In own-car mode without a chosen car the number is just remembered and the tab marked.
// choose_car() calls here again with that number once there is a car to reckon the fuel for.
void Panel_Moving::choose_district(int number) {
    sounds().playSwipe();
    numberDistrict = number;
    // It warns, but the tab is switched all the same.
    refusedByTutorial();
    districts.mark(number);
    if (!byOwnCar() || choosedCar)
        fill(number);
}

void Panel_Moving::fill(int number) {
    // onUpdate() compares this building with the current one, and placeChosen() measures from it,
    // so the list and the price share one starting point.
    origin_ = playerData().currentBuild;
    for (const auto& [place, row] : listPlaces(number)) {
        const Build::Way way = place->getTimeWay(*origin_, hub().type_place);
        // The fare counts litres for an own car and money otherwise. A fare of 7.26 is listed as
        // 7.3 litres by car, but cut to 7 for the metro or a taxi.
        setText(row, "Price",
                byOwnCar() ? numberText(roundHalfEven(way.fare, 1)) + GlobalFunctions::locText("L")
                           : moneyText(truncateToInt(way.fare)));
        setText(row, "Layer_time", getTimeText(float(way.minutes)));
    }
    // Placeholders, until a chosen place brings its own fee and hours through updateInfo().
    text_priceVisit->setText("0$");
    text_openingHours->setText("XX-XX:XX");
    visual_update();
}

void Panel_Moving::visual_update() {
    text_namePlace->setText(titleOf(hub().type_place));
    // GO stays locked until a place is chosen and updateInteractableButtons() finds nothing in the
    // way.
    button_GO->interactable = false;
    button_Close->interactable = true;
    layer_slider->setActive(false);
    showInfo({});
    showStage();
    showCarousel(byOwnCar() && !choosedCar);
}

// Exactly one of the two stages is shown. Ride::none counts as riding, so the vehicle is already
// in view before the start; a metro passenger who walks instead gets the street, without the taxi.
void Panel_Moving::showStage() {
    const bool metro = hub().type_place == TypePlace::metro && ride_ != Ride::onFoot;
    object_metro->setActive(metro);
    object_street->setActive(!metro);
    object_taxi->setActive(hub().type_place == TypePlace::taxi && ride_ != Ride::onFoot);
}

void Panel_Moving::placeChosen() {
    const Build::Way way = choosedPlace->getTimeWay(*origin_, hub().type_place);
    price_ = roundHalfEven(way.fare, 1);
    timeWay = way.minutes;
    updateInfo();
}

void Panel_Moving::updateInfo() {
    const auto hours = OpeningHours::of(*choosedPlace);
    text_priceVisit->setText(moneyText(truncateToInt(choosedPlace->priceVisit)));
    text_openingHours->setText(hours.exist() ? hours.text() : locText("OPEN"));
    updateInteractableButtons();
}

// In test mode GO is unlocked even with an obstacle, while its reason stays on the screen. The
// tutorial's override comes half a second later and looks at whatever place is chosen by then.
void Panel_Moving::updateInteractableButtons() {
    const std::string reason = obstacle();
    showInfo(reason);
    button_GO->interactable = reason.empty() || DefaultsData::testModeGame;
    callLater(kTutorialOverrideSeconds, &Panel_Moving::ui_activeForTask);
}

// Gives the first reason that applies, or an empty text when the way is free. A money fare beyond
// the balance is no obstacle here, because action_GO() answers it with the offer to walk.
std::string Panel_Moving::obstacle() const {
    const PlayerData& player = playerData();
    // The hours are tested for the moment of arrival: at a timeValue of 600 with 30 minutes of
    // travel, the place must be open at 630.
    if (timeWay > 0 && !OpeningHours::of(*choosedPlace).openAt(player.timeValue + float(timeWay)))
        return locText("The place will be closed.");
    // A car is chosen in own-car mode alone, so price_ means litres here.
    if (choosedCar && price_ > 0 && price_ > choosedCar->petrol)
        return locText("There is not enough gasoline.");
    // The text names the missing part: a fee of 50 against a balance of 20 reports 30$.
    if (const double fee = choosedPlace->priceVisit; fee > 0 && fee > player.balance)
        return format("{} {}$ {}", locText("Not enought"), numberText(fee - player.balance), locText("for visit"));
    return {};
}

void Panel_Moving::showInfo(std::string text) {
    layer_textInfo->setActive(!text.empty());
    text_info->setText(std::move(text));
}

// The tutorial must be able to go on: nothing bars the way to the kind of place that it waits for.
void Panel_Moving::ui_activeForTask() {
    // The choice may have been dropped during the delay, as back_choose_car() does without
    // cancelling the call.
    if (!choosedPlace || button_GO->interactable)
        return;
    const auto step = hub().tutorialManager->getTask(playerData().task_tutorial_number);
    if (step && step->typeEvent_1 == TypeEvent::type_place &&
        step->valueEvent_id_1 == enumName(choosedPlace->typeBuild)) {
        button_GO->interactable = true;
        showInfo({});
    }
}

void Panel_Moving::action_close() {
    sounds().playClick();
    gameUI().close_panel(object());
    hub().updateCarsOnThePoints();
}

// The game may be left, or the ambulance come before the ride, while the screen is open.
void Panel_Moving::onUpdate() {
    // Without an avatar the panel is merely hidden. With one, a changed building makes the listed
    // times and prices obsolete, so the screen closes in the usual way.
    if (!hasAvatar())
        hide();
    else if (playerData().currentBuild != origin_)
        action_close();
}

void Panel_Moving::onDisable() {
    // Stops a pending timer_GO() or ui_activeForTask() from running on the state that is cleared
    // below.
    cancelAllCalls();
    ride_ = Ride::none;
    choosedPlace = nullptr;
    choosedCar = nullptr;
    currentCar = nullptr;
    indexCar = 0;
    // At the end of the run the stages may have gone first.
    if (!object_metro || !object_street)
        return;
    // The shown car is a copy made for the carousel, so it is destroyed, whereas the train and the
    // taxi are kept and put back at their parents' origin for the next ride.
    if (currentCarObject)
        currentCarObject->destroy();
    object_train->setLocalPosition(kZero);
    object_taxi->setLocalPosition(kZero);
    object_metro->setActive(false);
    object_street->setActive(false);
}

} // namespace game
