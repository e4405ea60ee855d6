/*
 * Changes the shared shadow quality just before a camera renders and puts it back right after. The
 * value put back is the one read at creation, so a quality set later does not last.
 */
#pragma once

#include "data/Prelude.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"

namespace game {

// On the main camera: lets no other camera draw shadows.
class DisableSubCamShadows final : public CameraObserver {
public:
    void onCreate() override { originalQuality_ = environment().shadowQuality; }
    void onBeforeRender(Camera& camera) override {
        environment().shadowQuality = &camera.object() == &object() ? originalQuality_ : ShadowQuality::none;
    }
    void onAfterRender(Camera&) override { environment().shadowQuality = originalQuality_; }

private:
    ShadowQuality originalQuality_ = ShadowQuality::none;
};

} // namespace game
