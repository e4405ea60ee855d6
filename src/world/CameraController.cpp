/*
 * Places the camera behind its target along its own line of sight, doing nothing until `follow`
 * has supplied a target.
 */
#include "world/CameraController.h"

#include "platform/render/Camera.h"

namespace game {

void CameraController::follow(GameObject& avatar) {
    target = avatar;
    object().get<Camera>()->focus = avatar;
}

void CameraController::onLateUpdate() {
    if (updatePos && target)
        object().setPosition(target->position() - object().forward() * glm::length(offset) - kForward * offset.z);
}

} // namespace game
