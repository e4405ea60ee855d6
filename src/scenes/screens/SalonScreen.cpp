#include "panels/Panel_Barnershop.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildSalonScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Barnershop>();
}

} // namespace game
