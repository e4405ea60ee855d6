#pragma once

#include "data/Prelude.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

// The stages are the rooms in which the avatar, a person or a car is shown close up. They stand in a row far beyond the
// streets, and each is seen from its +z side, so that whoever stands there unturned faces the camera.
namespace game {

class SceneControl;

// Builds every stage, and gives the hub their points, cameras and lights.
void addStages(SceneControl& hub);

// Each builds one stage under `stage`, which is already in its place.
void addBoutiqueStage(GameObject& stage, SceneControl& hub);
void addSalonStage(GameObject& stage, SceneControl& hub);
void addDealershipStage(GameObject& stage, SceneControl& hub);
void addConversationStage(GameObject& stage, SceneControl& hub);
// Not in the row: these spots follow the player from door to door.
void addParkingSpots(SceneControl& hub);

// How a stage is looked at, in its own space.
struct StageShot {
    Vec3 eye;
    Vec3 target;
    float fieldOfView = 32;
    // Where on the screen `target` shows, from -1 to 1 each way; the rest is left to the stage's panel.
    Vec2 shift{0};
    Color background;
};

// A model of the stage's that never moves: drawn with the static batches, and its shadow kept from frame to frame.
GameObject& addFixture(std::string_view model, GameObject& parent);
// While it is active it draws in place of the main camera.
GameObject& addStageCamera(GameObject& stage, std::string name, const StageShot& shot);
// A warm light from the front and above, for a stage that shuts the sun out.
GameObject& addStageLight(GameObject& stage, std::string name);
// What this camera sees has the ambient light of a bright room, whatever the hour, while the result is enabled.
Component& lightAsIndoors(GameObject& camera);

} // namespace game
