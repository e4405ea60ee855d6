/*
 * Builds the door card's section for a property on offer. Two columns, one for a home and one for
 * a company, sit above a price tag and a buy button that serve both. The panel component holds a
 * reference to either column, so that it can show the one that fits.
 */
#include "panels/Panel_Realty.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"

namespace game {

using namespace ShopParts;

void buildOfferScreen(GameObject& screen, SceneControl& /*hub*/) {
    auto& offer = screen.add<Panel_Realty>();
    const Widget section(screen);

    Widget home = section.addColumn("layerRealty", Theme::kSmallGap);
    offer.layerRealty = home;
    offer.starStatusActiveObject = addStars(home, "Status", "starStatusActiveObject");
    offer.text_FreeArea = addFact(home, "sofa", Theme::kBlue, "Free area", "text_FreeArea");
    offer.text_RecoveryTime = addFact(home, "flash", Theme::kEnergy, "Recovery time", "text_RecoveryTime");

    Widget company = section.addColumn("layerCompany", Theme::kSmallGap);
    offer.layerCompany = company;
    // addFact returns the value's text, so the green applies to the figure and not to its label.
    offer.text_ProfitCompany =
        addFact(company, "chart-line", Theme::kGreen, "Profit per day", "text_ProfitCompany").color(Theme::kGreen);
    offer.text_NeedPointsCompany = company.addText("text_NeedPointsCompany", Theme::kCaption);

    offer.text_Price = addPriceTag(section);
    offer.buttonBuy = addBuyButton(section, "buttonBuy", call(offer, &Panel_Realty::buyAction));
}

} // namespace game
