#pragma once

namespace game {

// Builds everything that lives for the whole run: the hub with its managers, the cameras, the sun, the sounds, the
// stages, the templates and the HUD.
void buildStartupScene();

} // namespace game
