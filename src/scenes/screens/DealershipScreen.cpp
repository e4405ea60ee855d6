/*
 * Lays out the card on which the player leafs through cars and buys one. The dealer component goes
 * on the screen object first, because the widgets built after it are stored in its fields, and the
 * arrows and the buy button call its methods. The car's figures are not filled in here; the texts
 * stay as built until something writes to them.
 */
#include "core/SceneControl.h"
#include "panels/Panel_CarDealership.h"
#include "scenes/hud/HudParts.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"

namespace game {

using namespace ShopParts;

// The way out is on the bar of the place, below this card.
void buildDealershipScreen(GameObject& screen, SceneControl& hub) {
    using Dealer = Panel_CarDealership;
    auto& dealer = screen.add<Dealer>();
    // The hub's dealership point is dereferenced here, so it must be set before this screen is
    // built.
    dealer.positionObject = partOf(*hub.pointCarDealership, "positionObject");

    Widget card = Widget(screen).addPanel("CarCard").at(Anchor::topRight, HudParts::kWindowMargin);
    card.width(HudParts::kDoorCardWidth);
    dealer.text_NameCar = card.addText("text_NameCar", Theme::kTitle).height(Theme::kTouchSize - Theme::kPadding);
    Widget facts = card.addColumn("Facts", Theme::kSmallGap);
    dealer.text_Tank = addFact(facts, "gas-station", Theme::kOrange, "Tank", "text_Tank");
    dealer.text_Popularity = addFact(facts, "star", Theme::kGold, "Popularity", "text_Popularity");
    dealer.text_Attractiveness = addFact(facts, "heart", Theme::kPink, "Attractiveness", "text_Attractiveness");
    dealer.text_Price = addPriceTag(card);

    Widget arrows = card.addRow("Arrows");
    dealer.buttonLeft =
        arrows.addIconButton("buttonLeft", "chevron-left", Role::neutral, call(dealer, &Dealer::backCarAction)).grow();
    dealer.buttonRight =
        arrows.addIconButton("buttonRight", "chevron-right", Role::neutral, call(dealer, &Dealer::nextCarAction))
            .grow();
    dealer.buttonBuy = addBuyButton(card, "buttonBuy", call(dealer, &Dealer::buyAction));
}

} // namespace game
