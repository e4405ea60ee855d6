#include "panels/Panel_Bank.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildBankScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Bank>();
}

} // namespace game
