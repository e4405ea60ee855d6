#pragma once

#include "data/Prelude.h"
#include "platform/scene/GameObject.h"

namespace game {

// Keeps the main camera at a fixed distance from the avatar. It never turns the camera.
class CameraController final : public Component {
public:
    // Its length is the distance; its z also slides the camera back along the world's z axis.
    Vec3 offset = kZero;
    bool updatePos = true;

    // Also keeps `avatar` in sight behind whatever stands in the way.
    void follow(GameObject& avatar);

    void onLateUpdate() override;

private:
    Ref<GameObject> target;
};

} // namespace game
