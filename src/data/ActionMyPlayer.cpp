/*
 * Turns a dish into an eating action and works out how long an action runs and when it ends.
 */
#include "data/ActionMyPlayer.h"

#include "core/GameTime.h"
#include "data/Items.h"

#include <cmath>

namespace game {

void ActionMyPlayer::fillDataFood(const std::shared_ptr<Food>& dish) {
    nameAction = dish->nameFood;
    energy = dish->energy;
    emotions = dish->emotions;
    food = dish->food;
    intox = dish->intox;
    time = dish->time;
    price = dish->price;
    food_ = dish;
    type = typeActions::food;
    actionWitnTime = true;
}

float ActionMyPlayer::length() const {
    return type == typeActions::book ? GameTime::kReadingStretch : time;
}

void ActionMyPlayer::beginAt(float minute) {
    // Wraps past midnight: 30 minutes from minute 1430 end at minute 20.
    endTime = std::fmod(minute + length(), float{GameTime::kMinutesPerDay});
}

} // namespace game
