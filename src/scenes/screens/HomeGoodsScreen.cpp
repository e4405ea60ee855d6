#include "panels/Panel_HomeGoods.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildHomeGoodsScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_HomeGoods>();
}

} // namespace game
