#include "panels/Panel_DailyGift.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildDailyGiftScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_DailyGift>();
}

} // namespace game
