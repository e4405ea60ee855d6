#include "panels/Panel_Tasks.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildGoalsScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Tasks>();
}

} // namespace game
