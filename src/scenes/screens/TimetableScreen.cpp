#include "panels/Panel_Shedule.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildTimetableScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Shedule>();
}

} // namespace game
