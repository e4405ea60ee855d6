/*
 * Sets when a date with this human takes place, words it for the player and lets the human order
 * something there. fixDate works out the times and enters the human as the avatar's date, while
 * build_date says where it is. selectRandomOrder draws a dish from offerOfDatePlace and hands it
 * to executePlaceAction, which runs it and takes the price off the balance.
 */
#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Records.h"
#include "platform/system/Random.h"
#include "world/Human.h"

namespace game {

using namespace GameTime;
using GlobalFunctions::locText;

// Minutes past midnight carry over into the day, and the start is cut down to the full hour. At
// 23:40 (1420) with 120 ahead, minute is 1540: day_date is tomorrow, and 1540 % 1440 / 60 gives 1
// o'clock.
void Human::fixDate(int minutesAhead) {
    const int minute = truncateToInt(playerData().timeValue) + minutesAhead;
    day_date = playerData().day + minute / kMinutesPerDay;
    time_date = hours(minute % kMinutesPerDay / kMinutesPerHour);
    time_date_sms_1 = time_date + hours(1);
    time_date_finish = time_date + hours(2);
    avatar().human_dating = this;
}

// build_date must be set, as it is read without a test.
std::string Human::describeDate() const {
    std::string place = locText(build_date->nameOfPlace);
    if (build_date->company && !build_date->company->name.empty())
        place += " " + build_date->company->name;
    return format("{} {} {} {} {} {}.", locText("Date with"), nameHuman, locText("at the"),
                  GlobalFunctions::quoted(place), locText("at"), GlobalFunctions::getTimeText(time_date));
}

Human::Orders Human::offerOfDatePlace() const {
    Orders orders;
    if (!build_date)
        return orders;
    const bool fromTheKitchen = build_date->isHome();
    for (const auto& [key, action] : DataGame::getActionsFromPlaces(build_date->typeBuild, build_date.get(), avatar(),
                                                                    false, fromTheKitchen, false, true))
        orders.push_back(GameUI::get_action_list(*action));
    return orders;
}

std::string Human::selectRandomOrder() {
    Orders dishes = offerOfDatePlace();
    std::erase_if(dishes, [](const auto& action) { return action->type != typeActions::food && !action->food_; });
    if (dishes.empty())
        return {};

    const auto dish = Random::pick(dishes);
    // What comes out of the player's own kitchen is free, even to a player in debt.
    if (dish->price != 0 && dish->price > playerData().balance) {
        // A dish that costs exactly the balance is still ordered; a dearer one takes a point off
        // both scores and is not run.
        --pointsSympathy;
        --pointsFriend;
        return " " + locText("So you have no money!?");
    }
    // Set before the action runs, so that executeAction already finds the guest in it.
    dish->human_treat = this;
    executePlaceAction(dish);
    return format(" {} {}.", locText("I'll take a"), dish->nameAction);
}

void Human::executePlaceAction(const std::shared_ptr<ActionMyPlayer>& list_Action) {
    ActionMyPlayer& action = *list_Action;
    if (action.time > 0) {
        action.beginAt(playerData().timeValue);
        action.actionWitnTime = true;
    }
    // Ingredients are used up just for food at home, with the realty row of the current building.
    if (action.type == typeActions::food && action.food_ && isInsideHome())
        avatar().eatIngredients(*action.food_, findRow(playerData().realty, playerData().currentBuild->idBuild).get());
    gameUI().executeAction(list_Action);
    avatar().updateBalance(-action.price);
}

} // namespace game
