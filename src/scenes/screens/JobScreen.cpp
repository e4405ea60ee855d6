#include "panels/Panel_FindingJob.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildJobScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_FindingJob>();
}

} // namespace game
