#pragma once

namespace game {

class Panel_Moving;
class SceneControl;

// Builds the metro station and the street on which the travel screen plays its rides, and gives it their vehicles.
void addRideStages(SceneControl& hub, Panel_Moving& travel);

} // namespace game
