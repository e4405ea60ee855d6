#include "panels/Panel_PlayerMenu.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildPlayerScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_PlayerMenu>();
}

} // namespace game
