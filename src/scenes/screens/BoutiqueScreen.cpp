#include "panels/Panel_Butik.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildBoutiqueScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Butik>();
}

} // namespace game
