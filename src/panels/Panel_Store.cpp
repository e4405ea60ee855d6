/*
 * Runs one shop screen in two modes: groceries with a count and a cart, books with a preview. fill
 * resets the choice and the count before it draws, each row passes its item to choose, and a
 * change of choice, count or possessions ends in updateInfo. That method sets the buy button from
 * the weight, ownership and price, so new code that alters any of these has to call it too.
 */
#include "panels/Panel_Store.h"

#include "core/GameUI.h"
#include "core/MyPlayer.h"
#include "core/SceneData.h"
#include "core/SoundManager.h"
#include "data/ActionMyPlayer.h"
#include "data/DataGame.h"
#include "data/GlobalFunctions.h"
#include "data/Items.h"
#include "data/PlayerData.h"
#include "panels/Shopping.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace game {

using namespace GlobalFunctions;
using namespace Shopping;

namespace {

// Each product's count is truncated before adding, so 1.5 of one and 2.5 of another make 3.
int carriedGroceries() {
    int count = 0;
    for (const auto& [id, product] : playerData().inv_products)
        count += truncateToInt(product->count);
    return count;
}

} // namespace

void Panel_Store::fill(int type_) {
    type = type_;
    countTotal = 1;
    choosedItem = nullptr;
    const bool groceries = type == kGroceries;
    text_title->setText(groceries ? locText("Groceries") : locText("Books"));
    text_itemName->setText("");
    for (const auto& group : {layer_count, layer_glowPrice, layer_WeightFoodCart})
        group->setActive(groceries);
    layerPreview->setActive(!groceries);
    showModel(*layerPreview, "");
    updateInfo();

    contentTable.clear();
    const typeBuilds place = groceries ? typeBuilds::supermarket : typeBuilds::bookstore;
    for (const auto& [id, item] : DataGame::getActionsFromPlaces(place, playerData().currentBuild.get(), avatar())) {
        if (item->id_item.empty())
            continue;
        // The row's callback holds its own copy of the shared pointer, so the item outlives this
        // loop.
        GameObject& row = contentTable.addChoice(item->id, [this, chosen = item] { choose(chosen); });
        setText(row, "Name", item->nameAction);
        setText(row, "Price", moneyText(item->price));
        showModel(row, item->id_item);
    }
}

void Panel_Store::choose(const std::shared_ptr<ActionMyPlayer>& item) {
    sounds().playClick();
    choosedItem = item;
    text_itemName->setText(item->nameAction);
    showModel(*layerPreview, item->id_item);
    updateInfo();
}

// Zero without a choice, which keeps the buy button unusable until something is chosen.
double Panel_Store::amountTotal() const {
    return choosedItem ? choosedItem->price * countTotal : 0;
}

// A missing or unknown choice gives the plain prompt; a book's gains go on a new line in green.
std::string Panel_Store::bookText() const {
    const auto book = choosedItem ? findRow(DataGame::dict_Books, choosedItem->id) : nullptr;
    const std::string gains = book ? pointsText(book->dict_Improvements, "+") : "";
    const std::string text = gains.empty() ? locText("Choose a book to buy!") : gains;
    return book ? "\n" + colored(text, "green") : text;
}

void Panel_Store::updateInfo() {
    const PlayerData& player = playerData();
    const bool groceries = type == kGroceries;
    plusCountItemButton->interactable = minusCountItemButton->interactable = choosedItem != nullptr;
    text_count->setText(numberText(countTotal));
    text_amount->setText(groceries ? moneyText(amountTotal()) : bookText());
    const int countTotal_BuyedItems = carriedGroceries();
    text_maxPlace->setText(format("{} / {}", countTotal_BuyedItems, player.points_strength));

    // Carrying 8 with a strength of 10, a count of 2 still fits and 3 is refused.
    if (groceries && player.points_strength < countTotal + countTotal_BuyedItems)
        labelButton(*buyItemButton, locText("Weight exceeded!"), false);
    else if (choosedItem && player.books.contains(choosedItem->id))
        labelButton(*buyItemButton, locText("You have!"), false);
    else
        labelOffer(*buyItemButton, locText("Buy"), amountTotal(), amountTotal() > 0);
}

void Panel_Store::plusCountItemAction() {
    sounds().playClick();
    countTotal += 1;
    updateInfo();
}

void Panel_Store::minusCountItemAction() {
    sounds().playClick();
    // The count stops at 0, where the total is 0 and updateInfo makes the button unusable.
    countTotal = std::max(countTotal - 1, 0);
    updateInfo();
}

void Panel_Store::buy_action() {
    sounds().playDrop();
    if (!choosedItem)
        return;
    if (type == kBooks) {
        avatar().save_Book(choosedItem->id);
    } else {
        avatar().save_Product(choosedItem->id, countTotal);
        if (const GameObject* model = findRow(sceneData().dict_items, choosedItem->id_item))
            dropIntoCart(*model, countTotal);
    }
    // amountTotal needs the choice and the count as they were bought, so both are left unchanged
    // until here; updateInfo then judges a repeat purchase by the new stock and balance.
    avatar().updateBalance(-amountTotal());
    avatar().saveData();
    updateInfo();
    playPurchaseEffect(*buyItemButton);
}

void Panel_Store::action_close() {
    // The next visit, here or at another shop, finds the shelves from the top.
    contentTable.scrollToStart();
    gameUI().close_lowerPanel(object());
}

// Removes only the models lying in the cart; the products in the player's inventory are untouched.
void Panel_Store::onDisable() {
    if (point_buyedItem)
        point_buyedItem->destroyChildren();
}

} // namespace game
