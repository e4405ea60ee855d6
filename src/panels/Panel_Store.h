#pragma once

#include "core/Panel.h"

namespace game {

struct ActionMyPlayer;

// The screen of a supermarket, of a bookstore and of the phone's book application. Groceries are bought by the count,
// as many as the player is strong enough to carry, and fall into a cart; a book is bought once.
class Panel_Store final : public Panel {
public:
    // The values of `type`.
    static constexpr int kGroceries = 1, kBooks = 2;

    void fill(int type);
    void plusCountItemAction();
    void minusCountItemAction();
    void buy_action();
    void action_close();

    void onDisable() override;

    Ref<Button> buyItemButton, plusCountItemButton, minusCountItemButton;
    // For groceries only.
    Ref<GameObject> layer_count, layer_glowPrice, layer_WeightFoodCart;
    // For books only: the chosen one's model.
    Ref<GameObject> layerPreview;
    Ref<Text> text_title, text_itemName, text_count, text_maxPlace, text_amount;
    RowList contentTable;
    // The parent of what lies in the cart.
    Ref<GameObject> point_buyedItem;
    // Set by the scene: lets that many copies of a model fall into the cart.
    std::function<void(const GameObject& model, int count)> dropIntoCart;

private:
    void choose(const std::shared_ptr<ActionMyPlayer>& item);
    void updateInfo();
    double amountTotal() const;
    std::string bookText() const;

    int type = kGroceries;
    int countTotal = 1;
    std::shared_ptr<ActionMyPlayer> choosedItem;
};

} // namespace game
