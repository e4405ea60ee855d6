/*
 * Rebuilds the list of what can be done here and now. updateActions picks the source, either the
 * work of the day or the actions of the place or conversation, and turns each action into a row
 * with badges, a recipe where the player cooks at home, and a click handler. Rows carry their own
 * copies of the actions, so a run changes the copy and not the list. Coming to the work tab also
 * settles lateness and drunkenness, which can end the job before any row is made.
 */
#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/Panel.h"
#include "core/SceneControl.h"
#include "data/ActionMyPlayer.h"
#include "data/Build.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/Job.h"
#include "data/PlayerData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <ranges>

namespace game {

using namespace GlobalFunctions;

namespace {

constexpr float kTooDrunkToWork = 60;
// The share of the action name's font size.
constexpr float kCookingLevelTextScale = 0.85f;
constexpr char kLackingColor[] = "FF5A49";

// The tutorial finds rows by these tags. Work apart, the first piece that a row's id contains decides.
constexpr std::pair<const char*, const char*> kTagsByIdPiece[] = {
    {"Action_place", "Action_place"},      //
    {"food", "Action_food"},               //
    {"drink", "Action_drink"},             //
    {"alco", "Action_alco"},               //
    {"Action_workout_", "Action_workout"}, //
};

// The order of the table matters: an id that contains both "food" and "drink" gets the tag for
// food.
const char* tagOf(const ActionMyPlayer& action) {
    if (action.type == typeActions::work)
        return "Action_workout";
    for (const auto& [piece, tag] : kTagsByIdPiece)
        if (contains(action.id, piece))
            return tag;
    return "";
}

// An empty text hides the badge.
void setBadge(const GameObject& row, std::string_view name, std::string text) {
    setShown(row, name, !text.empty());
    setText(row, name, std::move(text));
}

std::string trend(float change) {
    return change > 0 ? colored("+", "green") : change < 0 ? colored("-", "red") : "";
}

std::string readingProgress(const Book& book) {
    // Truncated, so 119.5 of 120 minutes still reads 99% and 100% appears only for a book read to
    // the end.
    return colored(format("{}%", truncateToInt(book.timeDone / book.time * 100)), "green");
}

void showBadges(const GameObject& row, const ActionMyPlayer& action) {
    const bool reading = action.type == typeActions::book;
    setBadge(row, "Layer_price", action.price != 0 ? colored(format("-{}$", truncateToInt(action.price)), "red") : "");
    // A book shows its progress in place of the time.
    setBadge(row, "Layer_time", action.time > 0 && !reading ? getTimeText(action.time) : "");
    setBadge(row, "Layer_energy", trend(action.energy));
    setBadge(row, "Layer_food", trend(action.food));
    setBadge(row, "Layer_mood", trend(action.emotions));
    setBadge(row, "Layer_done", reading && action.book_ ? readingProgress(*action.book_) : "");
    setBadge(row, "Layer_ads", action.type == typeActions::ads_FullIndicators ? locText("AD") : "");
}

// What stands between the player and a dish at home.
struct Recipe {
    std::string ingredients;
    bool lacksIngredients = false;
    // Empty when the player cooks well enough.
    std::string neededLevel;
};

// Compares each ingredient with the stock of `home`. Two needed and one held gives "2/1" in the
// lacking colour and marks the whole recipe as lacking; an ingredient without a stock row counts
// as 0 held.
Recipe recipeOf(const ActionMyPlayer& action, const Build& home) {
    Recipe recipe;
    for (const auto& [id, needed] : action.food_->dict_Ingridients) {
        const auto stock = findRow(home.inv_products, id);
        const double held = stock ? stock->count : 0;
        const auto product = findRow(DataGame::dict_Products, id);
        const std::string name = product ? product->name : id;
        // An ingredient named like the dish itself would repeat the row's title, so it reads
        // "Need" instead.
        const std::string entry = format("{} {}/{}", name == action.nameAction ? locText("Need") : name,
                                         numberText(needed), numberText(held));
        recipe.ingredients += recipe.ingredients.empty() ? "" : ", ";
        recipe.ingredients += needed > held ? colored(entry, kLackingColor) : entry;
        recipe.lacksIngredients |= needed > held;
    }
    if (action.food_->levelCooking > playerData().points_cooking)
        recipe.neededLevel = format("\n{} {}", locText("Cooking level"), action.food_->levelCooking);
    return recipe;
}

} // namespace

std::shared_ptr<Build> GameUI::kitchenFor(const ActionMyPlayer& action) {
    if (action.type != typeActions::food || !action.food_ || !isInsideHome())
        return nullptr;
    const auto& place = playerData().currentBuild;
    // The player's own record is preferred because recipeOf counts its stock and eating draws on
    // the same home; the current place serves when the realty has no such entry.
    const auto own = findRow(playerData().realty, place->idBuild);
    return own ? own : place;
}

bool GameUI::listsActions() const {
    // In a conversation the list holds the answers, which stay hidden until the reply has been
    // read.
    if (hub().type_place == TypePlace::dialog)
        return !awaitsReply_;
    if (!playerData().currentBuild || !panel_ItemActions->activeSelf() || typePlacePanel == kTabCompany)
        return false;
    const typeBuilds type = playerData().currentBuild->typeBuild;
    // These places sell through screens of their own, so their list appears only on the work tab.
    const bool hasOwnScreen = type == typeBuilds::supermarket || type == typeBuilds::carDealirship ||
                              type == typeBuilds::barbershop || type == typeBuilds::butik;
    return typePlacePanel == kTabWork || !hasOwnScreen;
}

void GameUI::updateActions(bool showBooks, bool showFood) {
    if (!hasAvatar())
        return;
    showPanelPlace();
    contentActions.clear();
    // Empties `actions` but keeps the old ones, whose ids decide below whether the scroll position
    // survives.
    const Actions earlier = std::exchange(actions, {});
    panel_Actions->setActive(listsActions());

    const std::shared_ptr<Build> place = playerData().currentBuild;
    if (!place && hub().type_place != TypePlace::dialog)
        return;
    if (place && typePlacePanel == kTabWork && !panel_CharactersDialog->activeSelf() && avatar().workToday()) {
        // After a dismissal the job is gone, and beginWork has already turned to the place's
        // actions, so no work rows may follow.
        if (!beginWork())
            return;
        actions = DataGame::getWorkActionsFromPlaces(avatar());
    }
    // Also the way out when the work tab yields no actions.
    if (actions.empty())
        actions = DataGame::getActionsFromPlaces(place ? place->typeBuild : typeBuilds::none, place.get(), avatar(),
                                                 showBooks, showFood);

    // The same ids in the same order mean the same list refreshed, so the player's scroll position
    // is kept; any other list starts at the top.
    if (!std::ranges::equal(earlier | std::views::keys, actions | std::views::keys))
        contentActions.scrollToStart();
    int number = 1;
    // Here `status` is the building level that an action needs. At level 1, statuses 0, 2 and 1
    // give two rows numbered 1 and 2: a skipped action uses up no number.
    for (const auto& [id, action] : actions)
        if (!place || action->status <= place->levelBuild)
            addActionRow(*action, number++);
    // A rebuild during a running action must not reset its progress.
    if (hub().mode != modeGame::doAction)
        progressSlider->setValue(0);
}

// False when the player is dismissed on the spot.
bool GameUI::beginWork() {
    PlayerData& player = playerData();
    player.jobData->showWorkInfo = true;
    showMessage(player.jobData->setLateToWorkToday(false, player.timeValue), locText("Work"));
    // 59 still works; 60 is dismissed.
    if (player.intox < kTooDrunkToWork)
        return true;

    // Being without a job is an empty Job, not a null pointer, since code such as quitJob reads
    // jobData without a test.
    player.jobData = std::make_shared<Job>();
    showMessage(locText("You came to work drunk and you were fired!"), locText("Work"));
    avatar().saveData();
    updateVisibleUI();
    actionPlace("actions");
    return false;
}

std::shared_ptr<ActionMyPlayer> GameUI::get_action_list(const ActionMyPlayer& action_, int i) {
    // Copies everything, then clears what a run or a conversation may have left. `status` is
    // cleared too, so the level test has to use the original action, as updateActions does.
    auto record = std::make_shared<ActionMyPlayer>(action_);
    record->index = i;
    record->endTime = 0;
    record->status = 0;
    record->human_treat = nullptr;
    record->actionWitnTime = false;
    record->extraAction = false;
    return record;
}

void GameUI::addActionRow(const ActionMyPlayer& action, int number) {
    const auto record = get_action_list(action, number);
    GameObject& row = contentActions.add(action.id);
    row.setTag(tagOf(action));
    showModel(row, action.id_item);
    showBadges(row, action);

    const auto home = kitchenFor(action);
    // Without a kitchen the recipe is empty, which counts as skilled and fully stocked, so other
    // actions pass the tests below untouched.
    const Recipe recipe = home ? recipeOf(action, *home) : Recipe{};
    const bool skilled = recipe.neededLevel.empty();
    // A cook of too low a level sees the level needed, beside the name, and not the ingredients.
    setBadge(row, "Layer_extraText", skilled ? recipe.ingredients : "");
    setShown(row, "LayerUnavailable", recipe.lacksIngredients);

    Text& name = *partOf(row, "NameAction").get<Text>();
    const float levelSize = kCookingLevelTextScale * name.fontSize();
    name.setText(locText(action.nameAction) +
                 (skilled ? "" : getFormattedString(recipe.neededLevel, levelSize, "red")));

    Button& button = *row.get<Button>();
    button.interactable = action.active && skilled && !recipe.lacksIngredients;
    // The handler shares ownership of the record, so the row's action stays valid after `actions`
    // is replaced by the next rebuild.
    button.onClick = [this, record, clicked = Object(row)] { clickAction(record, *clicked); };
    styleActionRow(row, record);
}

} // namespace game
