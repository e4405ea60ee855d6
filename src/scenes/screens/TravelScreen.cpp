#include "panels/Panel_Moving.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildTravelScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Moving>();
}

} // namespace game
