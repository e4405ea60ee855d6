#pragma once

namespace game {

class SceneControl;

// Gives the hub the main camera and the two map cameras.
void addCameras(SceneControl& hub);
// Gives the hub the sun with its day and night, and the lights of the models shown in lists.
void addLights(SceneControl& hub);

} // namespace game
