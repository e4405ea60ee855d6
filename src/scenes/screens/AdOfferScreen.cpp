#include "panels/Panel_Offers_Ads.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildAdOfferScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Offers_Ads>();
}

} // namespace game
