/*
 * Carries out what a click on an action row asks for. clickAction first checks that nothing is
 * running and that nothing forbids the action, then stamps the start time, takes the money and the
 * food, and hands over to executeAction, which acts by type. Timed actions only set the mode and
 * the clock speed here; bets, sub-lists, answers and quitting take effect at once. cancelAction
 * stops a running action or, if none runs, leaves the building.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel.h"
#include "core/SceneControl.h"
#include "core/SoundManager.h"
#include "data/ActionMyPlayer.h"
#include "data/Build.h"
#include "data/DataGame.h"
#include "data/DefaultsData.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "platform/system/Random.h"
#include "platform/ui/Slider.h"
#include "services/AdsManager.h"
#include "tutorial/TutorialManager.h"
#include "world/Human.h"

#include <algorithm>

namespace game {

using namespace GlobalFunctions;

namespace {

constexpr float kExhaustedBelow = 1;
constexpr float kRestedFrom = 99;
constexpr float kLongestShortAction = 180;
constexpr int kPercentChanceOfWinning = 50;

constexpr int kSympathyOfGoodDate = 10;
constexpr int kStepsOfGoodDate = 13;
constexpr int kStepsOfRudeDate = 4;
constexpr int kBlanksAfterFarewell = 48;

// `home` is where the dish is cooked, if anywhere. True when the meal calls for a save.
bool eat(const Food& dish, Build* home) {
    // A ready dish has no ingredients: its calories are added directly, and a save is due only if
    // there were some. Otherwise the avatar eats the ingredients, which calls for a save only when
    // a home was given.
    if (dish.dict_Ingridients.empty()) {
        playerData().ccalToday += dish.ccal;
        return dish.ccal != 0;
    }
    avatar().eatIngredients(dish, home);
    return home != nullptr;
}

void run(const ActionMyPlayer& action) {
    // 180 minutes is still quick, 181 is not, and a book never is. An action without a duration
    // leaves the clock speed alone but still enters the doAction mode.
    const bool quick = action.type != typeActions::book && action.time <= kLongestShortAction;
    if (action.actionWitnTime)
        hub().speedTime = quick ? DefaultsData::fastTime_2 : DefaultsData::fastTime;
    hub().mode = modeGame::doAction;
}

void refuelParkedCars() {
    for (const auto& [id, car] : playerData().cars)
        if (isInside(car->idBuild))
            car->petrol = car->petrolMax;
}

// The stake is already paid.
void settleBet(double stake) {
    const bool won = Random::range(0, 100) < kPercentChanceOfWinning;
    // A stake of 10 left the balance at the click; a win pays back 20, a net gain of 10, which is
    // what the casino total records. A loss pays 0.
    const double payout = won ? 2 * stake : 0;
    if (won)
        playerData().money_winCasino += truncateToInt(stake);
    showMessage(won ? format("{} {}$", locText("You won"), numberText(payout)) : locText("You lose..."),
                format("{} {}$", locText("Bet"), numberText(stake)));
    avatar().updateBalance(payout);
}

void endDate(Human& partner) {
    const auto sayFarewell = [&partner](const std::string& text, int feeling) {
        partner.sendTextMessage(text + std::string(kBlanksAfterFarewell, ' '));
        partner.pointsSympathy += feeling;
        partner.pointsFriend += feeling;
    };
    // Both conditions must hold for the warm farewell: sympathy 10 after 13 steps earns +1. Four
    // steps or fewer cost 1 point, and a date in between, say of 8 steps, ends without a message.
    if (partner.pointsSympathy >= kSympathyOfGoodDate && partner.stepDialog >= kStepsOfGoodDate)
        sayFarewell(locText("Thank you for a great time! See you!"), +1);
    else if (partner.stepDialog <= kStepsOfRudeDate)
        sayFarewell(locText("We didn't even have time to talk, and you left! It was unpleasant for me!"), -1);
    // Comes after the farewell so that the changed points are there to be saved.
    avatar().save_Contacts(partner);
    partner.del_date();
    ++playerData().count_datings;
}

} // namespace

// Translated later.
const char* GameUI::refusalOf(const ActionMyPlayer& action) const {
    // The first obstacle found is the one told, so exhaustion comes before lack of money. Null
    // means that the action may go ahead.
    const PlayerData& player = playerData();
    const bool onlyRests =
        action.type == typeActions::action && action.energy > 0 && action.food == 0 && action.emotions == 0;
    const auto isTelevision = [](const auto& entry) { return entry.second->typeItem == typeItem::tv; };

    // Waived while a tutorial task is set.
    if (player.energy < kExhaustedBelow && action.energy < 0 && player.task_tutorial_number == 0)
        return "Your hero needs rest.";
    // Applies only to actions that restore energy and touch neither food nor mood; the tutorial
    // may need the time to pass, so it lifts this.
    if (player.energy >= kRestedFrom && onlyRests && !hub().tutorialManager->waitsForTime())
        return "The energy is full, do something else...";
    if (action.price != 0 && action.price > player.balance)
        return "Not enough money!";
    // Looks through the actions listed for the place, so a television counts only if it has an
    // action there.
    if (action.typeItem == typeItem::gameConsole && std::ranges::none_of(actions, isTelevision))
        return "To play on the console, you need a TV.";
    return nullptr;
}

void GameUI::clickAction(const std::shared_ptr<ActionMyPlayer>& action, GameObject& row) {
    sounds().playDrop();
    // A doAction mode with nothing selected has no action to wait for, yet the next test would
    // reject every click because of it.
    if (hub().mode == modeGame::doAction && !hub().selectedAction)
        hub().mode = modeGame::openedMenu;
    if (hub().mode == modeGame::doAction || hub().speedTime != 1)
        return;
    if (const char* refusal = refusalOf(*action)) {
        remark(refusal);
        return;
    }

    const bool reading = action->type == typeActions::book;
    if (action->time > 0) {
        // A finished book stops here, before anything is charged or started.
        if (reading && action->book_ && action->book_->complete)
            return;
        action->beginAt(playerData().timeValue);
        action->actionWitnTime = true;
    }

    // Products and books are not paid for here, though refusalOf has compared their price with the
    // balance as well.
    const bool charged = action->price != 0 && action->type != typeActions::product && !reading;
    if (charged)
        avatar().updateBalance(-action->price);
    // kitchenFor yields null away from home, and eat then treats the meal as eaten out.
    const bool ate = action->food_ && eat(*action->food_, kitchenFor(*action).get());

    active_effect_UI(row, true);
    executeAction(action);
    logInfo(format("Click action {}", action->index));
    // After the action, so that a stake is saved with its winnings, and the price of fuel with the fuel.
    if (charged || ate)
        avatar().saveData();
}

// Takes the pointer by value: a sub-list rebuilds the rows and stopping clears the selection, and
// `action` must stay valid through both.
void GameUI::executeAction(std::shared_ptr<ActionMyPlayer> list_action) {
    hub().selectedAction = list_action;
    const ActionMyPlayer& action = *list_action;
    if (action.type == typeActions::back || action.type_dialog == typeDialog::finish ||
        action.type_dialog == typeDialog::finishMobile) {
        // Only a date that has begun gets a farewell; it is closed before the conversation is
        // cleared away.
        if (Human* partner = avatar().human_dating; partner && partner->begining_date)
            endDate(*partner);
        stopAction();
        finishDialogUI({}, true);
        return;
    }

    switch (action.type) {
    // The tanks are filled at once, and the action then runs its time like the others.
    case typeActions::refuelCar: refuelParkedCars(); [[fallthrough]];
    case typeActions::action:
    case typeActions::work:
    case typeActions::food:
    case typeActions::book: run(action); break;
    case typeActions::books:
        // The mode is set before the list is rebuilt with the books.
        hub().mode = modeGame::books;
        updateActions(true, false);
        break;
    case typeActions::food_menu:
        hub().mode = modeGame::food_menu;
        updateActions(false, true);
        break;
    case typeActions::ads_FullIndicators: hub().adsManager->ShowRewardedAd(TypeAds::fullIndicators); break;
    case typeActions::answer:
        if (hub().choosedHuman)
            showAnswer(action);
        break;
    case typeActions::putOnBlack:
    case typeActions::putOnRed: settleBet(action.price); break;
    case typeActions::quitMyJob:
        quitJob("Quit your job", "You will lose all results for the current job. Are you sure?");
        break;
    default: break;
    }
}

void GameUI::stopAction() {
    progressSlider->setValue(0);
    hub().clearAction();
}

void GameUI::cancelAction(bool sound_) {
    if (sound_)
        sounds().playClick();
    // A bet that is settled, or a row that opened a sub-list, is still selected but leaves nothing to stop.
    const bool running = hub().selectedAction && hub().mode == modeGame::doAction;
    // `running` is worked out before this call because clearing the action would lose the answer.
    // The first cancel thus only stops the action, and the next one leaves the place.
    stopAction();
    if (running)
        return;

    // The hospital keeps the player inside until health is restored.
    if (avatar().keptInHospital())
        remark("You need to be 100% health.");
    else
        leaveBuilding();
}

void GameUI::quitJob(const std::string& title, const std::string& text_) {
    // Without daily pay there is no job to quit, so no question is asked.
    if (playerData().jobData->profitDay <= 0)
        return;
    // Nothing changes until the player agrees; then an empty Job replaces the current one and is
    // saved.
    askYesNo(title, text_, [this] {
        playerData().jobData = std::make_shared<Job>();
        avatar().saveData();
        updateVisibleUI();
    });
}

} // namespace game
