/*
 * Lists the dishes that have ingredients, each with its groceries and a lock that depends on the
 * player's cooking points. The rows are worked out during fill, so a changed level shows only
 * after the next one.
 */
#include "panels/Panel_Recipes.h"

#include "core/DataUI.h"
#include "core/GameUI.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/PlayerData.h"

namespace game {

using GlobalFunctions::locText;

namespace {

std::string ingredientsText(const Food& dish) {
    std::string list;
    // A product missing from the table is skipped, and the comma depends on the text so far, so
    // skipping the first one leaves no stray comma.
    for (const auto& [id, quantity] : dish.dict_Ingridients)
        if (const auto product = findRow(DataGame::dict_Products, id))
            list += format("{}{} {}", list.empty() ? "" : ", ", product->name, numberText(quantity));
    return format("{}: {}", locText("Products"), list);
}

} // namespace

void Panel_Recipes::fill() {
    const DataUI& pictures = *gameUI().dataUI;
    contentTable.clear();
    int number = 1;
    for (const auto& [id, dish] : DataGame::dict_Food) {
        if (!contains(id, "food") || dish->dict_Ingridients.empty())
            continue;
        // Reaching the level is enough: a dish of level 3 is locked at 2 points and open at 3.
        const bool locked = playerData().points_cooking < dish->levelCooking;
        const GameObject& row = contentTable.add(format("recipe_{}", number++));
        setSprite(row, "Icon", locked ? pictures.icon_lock : pictures.icon_unlock);
        setText(row, "Name", dish->nameFood);
        setText(row, "Ingr", ingredientsText(*dish));
        setText(row, "Req", locked ? format("{} {}", locText("Cooking level"), dish->levelCooking) : "");
        setShown(row, "LayerLevel", locked);
        showModel(row, dish->id_item);
    }
}

void Panel_Recipes::action_close() {
    gameUI().closeMobilePanelExtra();
}

} // namespace game
