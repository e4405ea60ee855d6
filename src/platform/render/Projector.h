#pragma once

#include "platform/base/Math.h"
#include "platform/render/Texture.h"
#include "platform/scene/Tracked.h"

namespace platform {

// Throws a mask straight down onto the world, darkening whatever lies under its dark texels or beyond its edge. A
// texel's green is its former brightness and its red the present one; the picture blends from the one to the other. One
// projector works at a time.
class Projector : public Tracked<Projector> {
public:
    // The mask; its x runs along the world's x and its y along the world's z.
    TexturePtr _ShadowTex;
    // When the blend began, in seconds since the scene was loaded.
    float _StartTime = 0;
    float blendSeconds = 0.25f;
    // The mask's first corner on the ground, and the side of one texel there.
    Vec2 origin{0};
    float texelSize = 0.5f;
};

} // namespace platform
