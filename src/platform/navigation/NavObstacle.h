#pragma once

#include "platform/scene/GameObject.h"

namespace platform {

class NavMesh;

// Something that moves by other means, such as a character steered by hand, and that agents step around as they would
// around one another. It stands wherever its object is, on the walkways or off them, and is never moved by the crowd.
class NavObstacle final : public Component {
public:
    float radius = 0.4f;

    void onCreate() override;
    void onFixedUpdate() override;
    void onDisable() override;

private:
    void leaveMesh();

    Ref<NavMesh> mesh_;
    int index_ = -1;
    Vec3 lastPosition_ = kZero;
};

} // namespace platform
