#include "panels/Panel_Store.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildStoreScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Store>();
}

} // namespace game
