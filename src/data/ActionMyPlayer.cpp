#include "data/ActionMyPlayer.h"

#include "data/Items.h"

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

} // namespace game
