#include "panels/Panel_Contacts.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildContactsScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Contacts>();
}

} // namespace game
