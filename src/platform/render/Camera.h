#pragma once

#include "platform/base/Color.h"
#include "platform/render/Layers.h"
#include "platform/render/Texture.h"
#include "platform/render/View.h"
#include "platform/scene/Tracked.h"

#include <optional>

namespace platform {

// Draws the world as seen along its object's forward axis. Every running camera with a `target` draws into it; of the
// others only the one of the highest `order` draws, on the whole screen.
class Camera : public Tracked<Camera> {
public:
    Lens lens;
    int order = 0;
    Layers layers = kAllLayers & ~kMapLayer;
    // Behind everything: this colour, or without one the environment's sky.
    std::optional<Color> background;
    RenderTexturePtr target;
    // For a map, which no light changes: `target` is drawn again only once the view has moved by a pixel, or a mesh on
    // the camera's layers has come, gone or moved. The lens must be orthographic.
    bool drawsOnChangeOnly = false;
    // Characters farther away than this are left out.
    float characterDistance = kFarAway;
    // An object that must stay in sight: renderers that fade when in the way are cut away around it.
    Ref<GameObject> focus;
    // For a close view of a character focus: other characters who stand before it and hide it are left out.
    bool clearsSightOfFocus = false;

    // The camera that draws on the screen, or null.
    static Camera* onScreen();

    View view() const;
    // In pixels from the top left corner of the screen or the target; nothing for a point behind the camera.
    std::optional<Vec2> worldToScreen(Vec3 point) const;
};

// A component that is told, while it runs, before and after any camera draws.
class CameraObserver : public Tracked<CameraObserver> {
public:
    virtual void onBeforeRender(Camera& camera) = 0;
    virtual void onAfterRender(Camera& camera) = 0;
};

} // namespace platform
