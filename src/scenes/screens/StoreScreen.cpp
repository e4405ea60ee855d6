/*
 * Builds the screen on which goods are picked from a shelf, counted, dropped into a cart and paid
 * for. One builder makes it for both the shop and the phone's books. It adds a Panel_Store first,
 * then creates the widgets and stores them in the panel's fields, while the buttons call the
 * panel's methods. No state is kept here: once the screen is built, everything runs through the
 * panel.
 */
#include "data/PlayerData.h"
#include "panels/Panel_Store.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"
#include "scenes/screens/ShoppingCart.h"

namespace game {
namespace {

using namespace ShopParts;

constexpr float kCardHeight = 192;

void addCart(Widget details, Panel_Store& store) {
    Widget cart = details.addWell("layer_WeightFoodCart").padding(Theme::kSmallGap).grow();
    store.layer_WeightFoodCart = cart;
    store.point_buyedItem = ShoppingCart::addTo(cart.addModelWell());
    // The lambda copies point_buyedItem, so that field has to be set first. The strength is read
    // anew at each drop and decides how small the groceries are: up to 15 their longest side stays
    // at the cap of 0.33, while 50 gives the cube root of 0.55 / 50, about 0.22. Groceries already
    // in the cart keep their size.
    store.dropIntoCart = [point = store.point_buyedItem](const GameObject& model, int count) {
        ShoppingCart::drop(*point, model, count, playerData().points_strength);
    };
    Widget load = cart.addBadge("CartLoad", "weight", Theme::kOrange).at(Anchor::topRight, Theme::kSmallGap);
    store.text_maxPlace = load.child("Text").named("text_maxPlace");
}

void addCounter(Widget details, Panel_Store& store) {
    Widget counter = details.addRow("layer_count", 0).sprite(Theme::well());
    store.layer_count = counter;
    store.minusCountItemButton = counter.addIconButton("minusCountItemButton", "minus", Role::neutral,
                                                       call(store, &Panel_Store::minusCountItemAction));
    // The number alone grows, so it takes the width that the two buttons leave.
    store.text_count = counter.addText("text_count", Theme::kTitle).centered().grow();
    store.plusCountItemButton = counter.addIconButton("plusCountItemButton", "plus", Role::neutral,
                                                      call(store, &Panel_Store::plusCountItemAction));
}

// The shop of a place and the phone's books are the same screen, each with a close button named as its kind's are.
void buildShelfScreen(GameObject& screen, std::string closeName) {
    auto& store = screen.add<Panel_Store>();
    const Widget window(screen);
    Widget header = window.addRow("Header");
    store.text_title = header.addText("text_title", Theme::kTitle).grow();
    header.addCloseButton(call(store, &Panel_Store::action_close), std::move(closeName));

    Widget body = window.addRow("Body").grow();
    const ListWidget shelf = addShelf(body, "contentTable", kCardHeight);
    store.contentTable = shelf.content.object();
    shelf.item.addText("Name", Theme::kSmall).centered().lines(3);
    addPrice(shelf.item);

    Widget details = body.addColumn("Details").width(kDetailsWidth);
    addCart(details, store);
    store.layerPreview = addPreview(details, "book-open-variant");
    Widget bill = details.addColumn("Bill", 0);
    store.layer_glowPrice = bill.addImage("layer_glowPrice", Sprite::glow(Theme::kGold.withAlpha(0.2f))).fill();
    store.text_itemName =
        bill.addText("text_itemName", Theme::kHeading).centered().lines(2).minSize(0, Theme::kIconSize);
    store.text_amount = bill.addText("text_amount", Theme::kValue).centered().lines(0);
    addCounter(details, store);
    store.buyItemButton = addBuyButton(details, "buyItemButton", call(store, &Panel_Store::buy_action));
}

} // namespace

void buildStoreScreen(GameObject& screen, SceneControl& /*hub*/) {
    buildShelfScreen(screen, "Button_Close");
}

// The close button's name differs from the shop's in case alone, which still makes it another name
// to a case-sensitive lookup.
void buildBookScreen(GameObject& screen, SceneControl& /*hub*/) {
    buildShelfScreen(screen, "button_close");
}

} // namespace game
