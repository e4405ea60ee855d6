#include "panels/Panel_Rating.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildRatingScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Rating>();
}

} // namespace game
