#include "panels/Panel_CompanyManagement.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildCompanyScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_CompanyManagement>();
}

} // namespace game
