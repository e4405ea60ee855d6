/*
 * Registers a list of build steps under each scene name, then loads the start-up scene, whose only
 * step is buildStartupScene. The definitions come first, so every name is known before any load.
 */
#include "scenes/GameScenes.h"

#include "core/LoadManager.h"
#include "data/DefaultsData.h"
#include "platform/scene/Scenes.h"
#include "scenes/district/DistrictScene.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/startup/StartupScene.h"

namespace game {

void startGame() {
    constexpr const char* kStartupScene = "Startup";

    DefaultsData::reset();
    Scenes::define(kStartupScene, [] { return Scenes::Steps{buildStartupScene}; });
    Scenes::define(LoadManager::kMenuScene, menuSteps);
    Scenes::define(LoadManager::kFirstDistrictScene, districtSteps);
    Scenes::load(kStartupScene);
}

} // namespace game
