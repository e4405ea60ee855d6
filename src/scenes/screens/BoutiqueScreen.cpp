/*
 * Builds the boutique: the panel takes its pointPlayer from the hub, then gets the attractiveness
 * stars and the shared fitting controls, tied to its look and buy actions.
 */
#include "core/SceneControl.h"
#include "panels/Panel_Butik.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"

namespace game {

void buildBoutiqueScreen(GameObject& screen, SceneControl& hub) {
    auto& boutique = screen.add<Panel_Butik>();
    boutique.pointPlayer = hub.pointPlayerButik;
    boutique.starCharmActiveObject = ShopParts::addStars(screen, "Attractiveness", "starCharmActiveObject");
    ShopParts::addFittingControls(screen, boutique, call(boutique, &Panel_Butik::updateLookAction),
                                  call(boutique, &Panel_Butik::buyAction));
}

} // namespace game
