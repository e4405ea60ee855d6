#pragma once

#include "core/Hub.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Slider;
class Text;
} // namespace platform

namespace game {

// Loads scenes behind the loading panel, and keeps the start-up scene's objects alive across them.
class LoadManager final : public Component {
public:
    static constexpr const char* kMenuScene = "Menu";
    static constexpr const char* kFirstDistrictScene = "District_1";

    // Of the loading panel.
    Ref<Slider> sliderProgress;
    Ref<Text> textProgress;
    Ref<GameObject> img_d_1;

    std::vector<Ref<GameObject>> keptObjects;

    // The caller shows the loading panel, and the new scene hides it.
    void loadScene(const std::string& id_scene);

    void onCreate() override;

private:
    Routine followLoad();
};

} // namespace game
