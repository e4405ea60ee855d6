#include "panels/Panel_Realty.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildOfferScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Realty>();
}

} // namespace game
