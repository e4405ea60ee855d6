#pragma once

#include "data/Enums.h"
#include "data/Prelude.h"

// The short ways to what nearly every rule needs. Each throws std::logic_error when its target does not exist: ask
// `hasAvatar` first wherever the code can run in the menu or while a scene loads.
namespace game {

class GameUI;
class MyPlayer;
class SceneControl;
class SceneData;
class SoundManager;
struct PlayerData;

SceneControl& hub();
GameUI& gameUI();
SceneData& sceneData();
SoundManager& sounds();

// The avatar exists and has its record.
bool hasAvatar();
MyPlayer& avatar();
PlayerData& playerData();

// The player is inside a building of that type, or the one with that id.
bool isInside(typeBuilds type);
bool isInside(const std::string& idBuild);
bool isInsideHome();

// Types a message into the shared message box. The caller translates; the title "Info" shows as the hero's name.
void showMessage(const std::string& text, const std::string& title = "Info");

} // namespace game
