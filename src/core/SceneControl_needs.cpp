/*
 * Moves the player's needs on by one game minute and redraws the indicators. Resting rates are
 * worked out from the current needs, a running timed action replaces those it has a total for, and
 * the result is added within fixed bounds. The same minute feeds the calorie counters and, on the
 * work tab, the day's work. Status layers are redrawn afterwards and so show the new values, while
 * the sliders are set on each call.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/DefaultsData.h"
#include "data/Records.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "world/Human.h"

#include <algorithm>

namespace game {
namespace {

// Below this, a need drags the others down.
constexpr float kPressingNeed = 10;
// With energy and food both below the first health fails; with both at the second it mends.
constexpr float kSickeningNeed = 15;
constexpr float kHealingNeed = 80;
// The hospital heals this many times slower than energy runs out.
constexpr float kHospitalSlowness = 5;

// What one game minute adds.
struct Rates {
    // The zeros matter: `{}` stands for a minute that changes nothing, and fields left out of an
    // initializer stay still.
    float energy = 0;
    float emotions = 0;
    float food = 0;
    float intox = 0;
    float health = 0;
    float work = 0;
    float caloriesBurnt = 0;
};

// Whatever goes past full or below 0 is lost, not carried over.
void change(float& need, float by) {
    need = std::clamp(need + by, 0.0f, PlayerData::kFullNeed);
}

float healthRate(const PlayerData& player) {
    // The first match wins, so hospital care outranks hunger and tiredness until health is full.
    if (isInside(typeBuilds::hospital) && player.health < PlayerData::kFullNeed)
        return DefaultsData::indicatorCoef_1 / kHospitalSlowness;
    // Both must be low: energy 14 with food 14 costs health, energy 14 with food 40 leaves it
    // alone.
    if (player.energy < kSickeningNeed && player.food < kSickeningNeed)
        return -DefaultsData::indicatorCoef_5;
    if (player.energy >= kHealingNeed && player.food >= kHealingNeed)
        return DefaultsData::indicatorCoef_5;
    return 0;
}

Rates restingRates(const PlayerData& player) {
    // A shortage never speeds up its own need's loss: with food at 9 and the rest at 50, energy
    // and emotions switch to indicatorCoef_5 while food keeps its rate.
    const bool hungry = player.food < kPressingNeed;
    const bool tired = player.energy < kPressingNeed;
    const bool sad = player.emotions < kPressingNeed;
    return {
        .energy = hungry || sad ? -DefaultsData::indicatorCoef_5 : -DefaultsData::indicatorCoef_1,
        .emotions = hungry || tired ? -DefaultsData::indicatorCoef_5 : -DefaultsData::indicatorCoef_3,
        .food = -DefaultsData::indicatorCoef_2,
        .intox = -DefaultsData::indicatorCoef_2,
        .health = healthRate(player),
    };
}

// An action's totals are spread over its length; a need that it leaves alone keeps its `otherwise` rate.
Rates ratesDuring(const ActionMyPlayer& action, const Rates& otherwise) {
    // A total of 0 means that the action leaves the need alone. An energy total of 30 over 60
    // minutes gives 0.5 a minute.
    const auto rate = [&action](float total, float fallback) { return total != 0 ? total / action.time : fallback; };
    return {
        .energy = rate(action.energy, otherwise.energy),
        .emotions = rate(action.emotions, otherwise.emotions),
        .food = rate(action.food, otherwise.food),
        .intox = rate(action.intox, otherwise.intox),
        .health = otherwise.health,
        .work = rate(action.work, 0),
        .caloriesBurnt = rate(action.calories, 0),
    };
}

template <class Person>
void changeNeeds(Person& person, const Rates& rates) {
    change(person.energy, rates.energy);
    change(person.emotions, rates.emotions);
    change(person.food, rates.food);
    change(person.intox, rates.intox);
    change(person.health, rates.health);
}

void burnCalories(PlayerData& player, float calories) {
    player.ccalToday -= calories;
    player.ccalCounter += calories;
    // Reaching the threshold earns one point and drops the surplus, so one minute can't earn two.
    if (player.ccalCounter >= DefaultsData::standartCaloriesFromCharmPoint) {
        player.ccalCounter = 0;
        avatar().updateParametr("points_charm", 1);
    }
}

bool onWorkTab(const PlayerData& player) {
    return gameUI().typePlacePanel == GameUI::kTabWork && !player.jobData->id.empty();
}

void passMinute(PlayerData& player, const ActionMyPlayer* action) {
    Rates rates = restingRates(player);
    if (action && action->actionWitnTime) {
        // A treated human comes before one who joins in. The empty fallback keeps the companion's
        // other needs still, whereas the player's go on at the resting rates.
        if (Human* companion = action->human_treat ? action->human_treat : action->human_commonAction)
            changeNeeds(*companion, ratesDuring(*action, {}));
        rates = ratesDuring(*action, rates);
    }
    changeNeeds(player, rates);
    burnCalories(player, rates.caloriesBurnt);
    if (onWorkTab(player))
        player.jobData->doneWorkToday += rates.work;
}

std::string wholeText(double value) {
    // Rounding comes before the cut, so 12.6 shows as 13; a tie goes to the even number, 2.5 to 2.
    return numberText(truncateToInt(roundHalfEven(value)));
}

void showLayer(GameObject& layer, Text& label, bool shown, std::string text) {
    layer.setActive(shown);
    if (shown)
        label.setText(std::move(text));
}

void showStatusLayers(GameUI& ui, const PlayerData& player) {
    // Read even when the player has no job, so `jobData` must point to a record; an empty id marks
    // having none.
    const Job& job = *player.jobData;
    const bool working = onWorkTab(player);
    const bool inGym = isInside(typeBuilds::fitness);
    const bool countsCalories = inGym || isInsideHome() || isInside(typeBuilds::fastfood) ||
                                isInside(typeBuilds::cafe) || isInside(typeBuilds::restaurant);
    // A percentage of the next charm point: with a threshold of 500, a counter of 125 gives 125 /
    // 5 = 25.
    const float towardsCharm = player.ccalCounter / (DefaultsData::standartCaloriesFromCharmPoint / 100);

    showLayer(*ui.layer_Work, *ui.text_Work, working, wholeText(job.doneWorkToday) + "%");
    showLayer(*ui.layer_PayRaise, *ui.text_PayRaise, working,
              format("{0}/{1}", job.pointsWork, DefaultsData::pointsWorkPayRaise));
    showLayer(*ui.layer_Calories, *ui.text_Calories, countsCalories && player.ccalToday != 0,
              wholeText(player.ccalToday));
    showLayer(*ui.layer_Actions, *ui.text_CountActions, inGym, wholeText(towardsCharm) + "%");
    showLayer(*ui.layer_Drunk, *ui.text_Drunk, player.intox > 0, wholeText(player.intox) + "%");
    showLayer(*ui.layer_Health, *ui.text_Health, player.health < PlayerData::kFullNeed, wholeText(player.health) + "%");
}

} // namespace

void SceneControl::updateIndicators(bool perSecond) {
    PlayerData& player = playerData();
    if (perSecond) {
        passMinute(player, selectedAction.get());
        showStatusLayers(*gameUI, player);
    }
    gameUI->slider_energy->setValue(player.energy / PlayerData::kFullNeed);
    gameUI->slider_food->setValue(player.food / PlayerData::kFullNeed);
    gameUI->slider_mood->setValue(player.emotions / PlayerData::kFullNeed);
}

} // namespace game
