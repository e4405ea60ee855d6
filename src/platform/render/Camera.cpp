/*
 * Picks the camera that draws on the screen and projects world points to pixels through a camera's
 * view.
 */
#include "platform/render/Camera.h"

#include "platform/scene/GameObject.h"
#include "platform/system/System.h"

namespace platform {

Camera* Camera::onScreen() {
    Camera* top = nullptr;
    // Of several with the same order, the last one listed wins.
    for (Camera* camera : all())
        if (!camera->target && (!top || camera->order >= top->order))
            top = camera;
    return top;
}

View Camera::view() const {
    return {object().position(), object().rotation(), lens};
}

std::optional<Vec2> Camera::worldToScreen(Vec3 point) const {
    const Screen screen = System::screen();
    const Vec2 size = target ? Vec2(target->width, target->height) : Vec2(screen.width, screen.height);
    const Vec4 clip = view().worldToClip(size.x / size.y) * Vec4(point, 1);
    if (clip.z < -clip.w)
        return std::nullopt;
    // Dividing by w gives -1 to 1, with y turned to point down: 0.5 across a width of 1920 becomes
    // 1.5 * 960 = 1440.
    return (Vec2(clip.x, -clip.y) / clip.w + 1.0f) * size / 2.0f;
}

} // namespace platform
