#include "panels/Panel_Recipes.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildRecipesScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Recipes>();
}

} // namespace game
