#include "panels/Panel_CarDealership.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildDealershipScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_CarDealership>();
}

} // namespace game
