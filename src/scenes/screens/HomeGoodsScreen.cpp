/*
 * Builds the household goods window: a shelf of item cards, and next to it a column with the
 * preview, name, description and buy button for one item. The shop component keeps references to
 * the shelf's content and to the detail widgets, and its methods answer the close and buy buttons.
 */
#include "panels/Panel_HomeGoods.h"
#include "scenes/hud/HudParts.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"

namespace game {
namespace {

using namespace ShopParts;

constexpr float kCardHeight = 180;

} // namespace

void buildHomeGoodsScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& shop = screen.add<Panel_HomeGoods>();
    Widget window = Widget(screen).addPanel("Window").fill(HudParts::kWindowMargin);
    // The header's own button is looked up as button_close and then renamed, so this lookup has to
    // match the name the header gives it.
    window.addHeader("Household items", call(shop, &Panel_HomeGoods::closePanel))
        .child("button_close")
        .named("Button_Close_HG");

    Widget body = window.addRow("Body").grow();
    const ListWidget shelf = addShelf(body, "contentGoodsTable", kCardHeight);
    shop.contentGoodsTable = shelf.content.object();
    addPrice(shelf.item);
    shelf.item.addText("Text", Theme::kCaption).centered();
    shelf.item.addIcon("check-circle", Theme::kGreen).named("LayerHave").at(Anchor::topRight, Theme::kSmallGap);

    Widget details = body.addColumn("Details").width(kDetailsWidth);
    shop.layerPreview = addPreview(details, "sofa");
    shop.text_itemName = details.addText("text_itemName", Theme::kHeading).centered();
    shop.text_info = details.addText("text_info", Theme::kBody).centered();
    shop.buttonBuy = addBuyButton(details, "buttonBuy", call(shop, &Panel_HomeGoods::buyAction));
}

} // namespace game
