#pragma once

#include "data/Prelude.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"
#include "world/BuildSettings.h"

namespace platform {
class Text;
}

namespace game {

struct Build;

// A building of the district. It makes the `Build` and `Company` records from its settings, keeps its name plate and
// its open indicator in step with the opening hours, and opens the door panel while the avatar is in its entrance zone.
class BuildObject final : public Component, public BuildSettings {
public:
    explicit BuildObject(BuildSettings settings = {}) : BuildSettings(std::move(settings)) {}

    // Empty until `fill_data`.
    std::shared_ptr<Build> build_data;
    // The open indicator, and where it stands: the building's door point.
    Ref<GameObject> effect_open;
    Vec3 effect_open_pos = kZero;

    void fill_data();
    // Whether the clock is within the opening hours. False for a place that has none.
    bool checkOpened() const;
    // The floor area that the player's home goods take here.
    int getAreaItems() const;
    void setTextBuild();

    void onStart() override;
    void onTriggerEnter(GameObject& other) override;
    void onTriggerExit(GameObject& other) override;

private:
    void timer();

    Ref<Text> text_build;
    // The sign that offers a home for sale or for rent.
    Ref<GameObject> notice;
    bool placeOpened = true;
};

} // namespace game
