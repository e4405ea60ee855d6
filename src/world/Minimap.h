#pragma once

#include "data/Prelude.h"
#include "platform/scene/Component.h"

namespace game {

class SceneControl;

// Keeps a map camera above the avatar.
class Minimap final : public Component {
public:
    bool followForPlayer = false;

    void onCreate() override;
    void onUpdate() override;

private:
    Ref<SceneControl> sceneControl;
};

} // namespace game
