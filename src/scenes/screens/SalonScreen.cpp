/*
 * Adds the salon component, gives it the hub's player point, and has the shared fitting controls
 * add price, update and buy, bound to its methods.
 */
#include "core/SceneControl.h"
#include "panels/Panel_Barnershop.h"
#include "scenes/screens/Screens.h"
#include "scenes/screens/ShopParts.h"

namespace game {

void buildSalonScreen(GameObject& screen, SceneControl& hub) {
    auto& salon = screen.add<Panel_Barnershop>();
    salon.pointPlayer = hub.pointPlayerBarbershop;
    ShopParts::addFittingControls(screen, salon, call(salon, &Panel_Barnershop::generateLookAction),
                                  call(salon, &Panel_Barnershop::buyAction));
}

} // namespace game
