#include "panels/Panel_ProfitExpenses.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildAccountingScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_ProfitExpenses>();
}

} // namespace game
