/*
 * Starts a gradual scene load, then lets a routine poll it once a frame to move the slider and the
 * percentage; `DefaultsData::gameLoaded` stays false from the request until that routine sees the
 * load end.
 */
#include "core/LoadManager.h"

#include "data/DefaultsData.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

void LoadManager::onCreate() {
    object().keepAcrossScenes();
    for (GameObject* kept : keptObjects)
        kept->keepAcrossScenes();
}

void LoadManager::loadScene(const std::string& id_scene) {
    // An empty id leaves the flag and the panel as they are.
    if (id_scene.empty())
        return;
    img_d_1->setActive(Preferences::getInt("District") == 1);
    DefaultsData::gameLoaded = false;
    Scenes::loadGradually(id_scene);
    startRoutine(followLoad());
}

Routine LoadManager::followLoad() {
    while (Scenes::loading()) {
        sliderProgress->setValue(Scenes::progress());
        textProgress->setText(format("{0}%", truncateToInt(Scenes::progress() * 100)));
        co_await nextFrame();
    }
    DefaultsData::gameLoaded = true;
}

} // namespace game
