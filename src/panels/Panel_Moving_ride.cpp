/*
 * Carries the player to the chosen place. action_GO() takes the fuel or the fare, or offers a walk
 * when the money is short, and action_Go_() switches the screen to the stage and starts the ticks.
 * timer_GO() moves the vehicle and the progress bar, calling itself again until arrive() closes
 * the screen and hands the destination and timeWay to the hub. price_, timeWay and choosedPlace
 * must already be set by the choice in the list.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "panels/Panel_Moving.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "world/BuildObject.h"
#include "world/CarObject.h"

namespace game {
namespace {

using namespace GlobalFunctions;

constexpr double kTickSeconds = 0.01;
// A ride's progress ends at this value, and a walk's at its minutes.
constexpr int kRideProgress = 30;
// A vehicle ride lasts 30 * 10 = 300 ticks, about 3 seconds at 0.01 each, however far the place
// is. A walk of 45 minutes takes 450 ticks, about 4.5 seconds.
constexpr int kTicksPerProgress = 10;

// A place 12 minutes away by metro is 60 minutes on foot and costs 60 / 6 = 10 energy. The
// division is between integers, so 65 minutes cost 10 as well.
constexpr int kWalkingMinutesPerMetroMinute = 5;
constexpr int kWalkingMinutesPerEnergy = 6;

// The distance of the first tick, and what each tick adds to it.
struct Pace {
    float speed;
    float gain;
};

constexpr Pace train_speed{0.01f, 0.001f};
constexpr Pace taxi_speed{0.006f, 0.0004f};
constexpr Pace car_speed{0.006f, 0.0004f};

Pace paceOf(TypePlace way) {
    return way == TypePlace::my_cars ? car_speed : way == TypePlace::taxi ? taxi_speed : train_speed;
}

// A vehicle without a CarObject is passed over, so callers need not ask which kind they hold.
void setDriving(const GameObject& vehicle, bool driving) {
    if (auto* car = vehicle.get<CarObject>())
        car->mode_drive = driving;
}

} // namespace

// choosedPlace must stay set for as long as ride_ is not none. at() throws if the scene has no
// building under that id.
BuildObject* Panel_Moving::destination() const {
    return ride_ == Ride::none ? nullptr : sceneData().dict_builds.at(choosedPlace->idBuild).get();
}

GameObject* Panel_Moving::vehicle() const {
    return byOwnCar() ? currentCarObject : hub().type_place == TypePlace::taxi ? object_taxi : object_train;
}

void Panel_Moving::action_GO() {
    sounds().playClick();
    if (refusedByTutorial())
        return;
    // Tested before anything is taken, so refusing the walk costs nothing. Fuel is left out, since
    // obstacle() deals with it.
    if (!byOwnCar() && price_ > 0 && price_ > playerData().balance)
        return offerWalk();

    if (byOwnCar()) {
        // The car is recorded at the destination before the ride plays. idBuild and currentBuild
        // change together because the carousel reads both.
        choosedCar->petrol -= price_;
        choosedCar->idBuild = choosedPlace->idBuild;
        choosedCar->currentBuild = choosedPlace;
    } else {
        avatar().updateBalance(-price_);
        gameUI().updateBalance();
    }
    action_Go_(Ride::inVehicle, kRideProgress);
}

void Panel_Moving::offerWalk() {
    const int minutes = kWalkingMinutesPerMetroMinute * choosedPlace->getTimeWay(*origin_, TypePlace::metro).minutes;
    const std::string shortfall = format("{} {}$", locText("Not enought"), numberText(price_ - playerData().balance));
    const std::string question =
        format("{} {}.", locText("Go to the chosen place on foot? Travel time:"), getTimeText(float(minutes)));
    // The minutes are captured by value, and timeWay and the energy change after a yes, so a no
    // leaves the planned trip as it was.
    askYesNo(colored(shortfall, "red"), question, [this, minutes] {
        // The screen may have been closed under the question.
        if (!choosedPlace)
            return;
        float& energy = playerData().energy;
        energy = std::max(energy - float(minutes / kWalkingMinutesPerEnergy), 0.0f);
        // Replaces the vehicle's minutes, so that arrive() passes on the walking time.
        timeWay = minutes;
        action_Go_(Ride::onFoot, minutes);
    });
}

void Panel_Moving::action_Go_(Ride ride, int progressEnd) {
    // What the hero was doing here cannot go on at the destination.
    if (hub().mode == modeGame::doAction)
        gameUI().cancelAction(false);
    // Set before showStage(), which picks the stage by it.
    ride_ = ride;
    time_value = 0;
    time_value_end = progressEnd * kTicksPerProgress;
    panel_places->setActive(false);
    panel_lower->setActive(false);
    layer_slider->setActive(true);
    // The ride cannot be broken off with the Close button.
    button_Close->interactable = false;
    showInfo({});
    showStage();
    timer_GO();
}

void Panel_Moving::timer_GO() {
    // Returning without a new callLater() ends the chain of ticks.
    if (!hasAvatar())
        return;
    // The count starts at 0 and grows by one, so it meets the end exactly. An end of 0 arrives at
    // once.
    if (time_value == time_value_end)
        return arrive();
    if (ride_ == Ride::inVehicle) {
        GameObject& moving = *vehicle();
        const Pace pace = paceOf(hub().type_place);
        moving.setLocalPosition(moving.localPosition() + kForward * (pace.speed + pace.gain * float(time_value)));
        setDriving(moving, true);
    }
    slider_time->setValue(float(++time_value) / float(time_value_end));
    callLater(kTickSeconds, &Panel_Moving::timer_GO);
}

void Panel_Moving::arrive() {
    setDriving(*vehicle(), false);
    // Taken before action_close(), because onDisable() clears ride_ and choosedPlace, from which
    // destination() works. timeWay is not cleared there and can still be read afterwards.
    BuildObject& place = *destination();
    action_close();
    hub().movePlayerInThePlace(place, float(timeWay));
}

} // namespace game
