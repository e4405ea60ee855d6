#include "panels/Panel_Humans.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildPeopleScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Humans>();
}

} // namespace game
