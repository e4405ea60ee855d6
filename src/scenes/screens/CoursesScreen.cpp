#include "panels/Panel_Courses.h"
#include "scenes/screens/Screens.h"

namespace game {

// PENDING
void buildCoursesScreen(GameObject& screen, SceneControl& /*hub*/) {
    screen.add<Panel_Courses>();
}

} // namespace game
