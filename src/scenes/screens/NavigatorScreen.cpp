#include "panels/Panel_Navigation.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildNavigatorScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Navigation>();
}

} // namespace game
