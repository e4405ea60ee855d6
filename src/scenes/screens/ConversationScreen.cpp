#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildConversationScreen(GameObject& /*screen*/, SceneControl& /*hub*/) {}

} // namespace game
