/*
 * Does what a place offers, by choosing rows of the action list and waiting for them to end. eat,
 * sleep and workShift hand doBestAction a measure of worth; it picks a row and leaves the press to
 * doAction, which waits for a running action both before and after. Errands at home go through
 * showHomeActions to reach the home's own list.
 */
#include "core/GameTime.h"
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "core/SceneData.h"
#include "data/ActionMyPlayer.h"
#include "data/Records.h"
#include "player/Player.h"
#include "world/BuildObject.h"

namespace game {
namespace {

constexpr double kLongestActionSeconds = 120;
constexpr double kIdleSeconds = 15;

// Gives every action of the type the same worth, so doBestAction takes the first such row that it
// can.
Player::Worth ofType(typeActions type) {
    return [type](const ActionMyPlayer& action) { return action.type == type ? 1.0f : 0.0f; };
}

bool actionRuns() {
    return hub().mode == modeGame::doAction && hub().selectedAction;
}

} // namespace

void Player::finishAction() {
    waitUntil([] { return !actionRuns(); }, "the action to end", kLongestActionSeconds);
}

void Player::doAction(const std::string& id) {
    finishAction();
    press("contentActions/" + id);
    finishAction();
}

bool Player::doBestAction(const Worth& worth) {
    finishAction();
    std::string best;
    float most = 0;
    for (const auto& [id, action] : gameUI().actions) {
        // With debts, what is free can still be done: at a balance of -50 a price of 0 passes.
        const bool payable = action->price <= std::max(playerData().balance, 0.0);
        // The comparison is strict and starts from zero, so worthless actions are never chosen and
        // the first of equals wins.
        if (action->type != typeActions::ads_FullIndicators && payable && worth(*action) > most &&
            canPress("contentActions/" + id)) {
            most = worth(*action);
            best = id;
        }
    }
    if (!best.empty())
        doAction(best);
    return !best.empty();
}

void Player::showHomeActions() {
    enter(home());
    doBestAction(ofType(typeActions::back));
}

bool Player::eat() {
    const Worth filling = [](const ActionMyPlayer& action) { return action.food; };
    if (doBestAction(filling))
        return true;
    if (!isInsideHome())
        return false;
    // The list may be that of the books, so the avatar goes back before it opens the refrigerator.
    doBestAction(ofType(typeActions::back));
    return doBestAction(ofType(typeActions::food_menu)) && doBestAction(filling);
}

void Player::sleep() {
    showHomeActions();
    press("contentActions/Action_place_bed");
    // No action starts when the avatar is not tired; the time then goes to whatever lifts the mood
    // most, or to waiting.
    if (actionRuns())
        finishAction();
    else if (!doBestAction([](const ActionMyPlayer& action) { return action.emotions; }))
        wait(kIdleSeconds);
}

void Player::sleepUntil(const std::function<bool()>& alarm) {
    showHomeActions();
    press("contentActions/Action_place_bed");
    waitUntil([&] { return !actionRuns() || alarm(); }, "the morning", kLongestActionSeconds);
    // The avatar may have woken by itself, which leaves nothing to cancel.
    if (actionRuns())
        press("Button_CancelAction");
}

void Player::readForAnHour(const std::string& id) {
    if (!canPress("contentActions/" + id)) {
        showHomeActions();
        doAction("button_my_books");
    }
    doAction(id);
}

bool Player::hasShiftToday() {
    const Job& job = *playerData().jobData;
    const Ref<BuildObject> workplace = findRow(sceneData().dict_builds, job.idCompany);
    // A workplace that is not in the town means no shift. A judged shift still counts when its
    // hours run past midnight.
    return workplace && avatar().workToday(*workplace->build_data) &&
           (!job.checkWork || job.workTimes.endsAfterMidnight());
}

void Player::goToWork() {
    const std::string workplace = playerData().jobData->idCompany;
    if (isInside(workplace) && gameUI().typePlacePanel == GameUI::kTabWork)
        return;
    walkTo(workplace);
    waitUntil([this] { return canPress("ButtonWork"); }, "the workplace to open", GameTime::kMinutesPerDay);
    press("ButtonWork");
}

void Player::workShift(double percent) {
    goToWork();
    // Work per unit of time; the lower bound of 1 prevents a division by zero.
    const Worth productive = [](const ActionMyPlayer& action) { return action.work / std::max(action.time, 1.0f); };
    const auto done = [] { return playerData().jobData->doneWorkToday; };
    // The judgement sets the day's work back, and an exhausted avatar adds none.
    for (double before = -1; done() > before && done() < percent;) {
        before = done();
        doBestAction(productive);
    }
}

} // namespace game
