#pragma once

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/scene/Tracked.h"

namespace platform {

enum class LightType { directional, point };

// A source of light. A picture is lit by the brightest directional light and by the few point lights nearest to what
// the camera looks at.
class Light : public Tracked<Light> {
public:
    explicit Light(LightType type = LightType::point) : type(type) {}

    LightType type;
    Color color;
    float intensity = 1;
    // A point light has half its strength at a fifth of its range, and none at the range. 0 switches it off.
    float range = 10;
    // A point light fades out towards this distance from the camera, and fades in when its object is switched on, so
    // that far ones can be switched off unnoticed. 0 for a light that does neither.
    float visibleDistance = 0;
    // Only a directional light casts them.
    bool castShadows = true;
    // For a sun whose object turns full circle: with a lean, the light never shines upwards, and this is added to its
    // direction, so that it falls at a slant at every hour.
    Vec3 lean = kZero;

    // The way a directional light travels: its object's forward axis, but for the lean.
    Vec3 direction() const;
    // The share of a point light's strength that is left for a camera at `eye`.
    float shareSeenFrom(Vec3 eye) const;

    void onEnable() override;

private:
    double enabledAt_ = 0;
};

} // namespace platform
