#include "platform/render/Lighting.h"

#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// A lamp fades over this distance before a nearer one takes its place.
constexpr float kLampHandover = 4;
// A lamp whose light ends farther than this from the centre of interest is left out.
constexpr float kFarthestPool = 40;
constexpr float kBrightestLight = 1.15f;
constexpr float kLeastLampLimit = 0.35f;
// At the latest, the fog begins at this share of the distance at which it hides everything.
constexpr float kLatestFogStart = 0.65f;

void addSun(Lighting& lighting) {
    const Light* sun = nullptr;
    for (const Light* light : Light::all())
        if (light->type == LightType::directional && (!sun || light->intensity > sun->intensity))
            sun = light;
    if (!sun)
        return;
    lighting.sun = rgb(sun->color) * sun->intensity;
    lighting.sunDirection = sun->direction();
    lighting.sunCastsShadows = sun->castShadows && environment().shadowQuality != ShadowQuality::none;
}

void addLamps(Lighting& lighting, Vec3 eye, Vec3 centre) {
    std::vector<std::pair<float, const Light*>> lamps;
    for (const Light* light : Light::all()) {
        const float distance = glm::distance(light->object().position(), centre);
        if (light->type == LightType::point && light->range > 0 && distance < light->range + kFarthestPool)
            lamps.emplace_back(distance, light);
    }
    std::ranges::sort(lamps);

    lighting.lampLimit = std::max(kBrightestLight - lighting.sky.r - lighting.sun.r, kLeastLampLimit);

    const bool crowded = std::ssize(lamps) > Lighting::kMaxLamps;
    lighting.lampCount = crowded ? Lighting::kMaxLamps : int(lamps.size());
    for (int i = 0; i < lighting.lampCount; ++i) {
        const auto [distance, lamp] = lamps[i];
        const float share = crowded ? std::min((lamps[Lighting::kMaxLamps].first - distance) / kLampHandover, 1.0f) : 1;
        lighting.lampPlaces[i] = Vec4(lamp->object().position(), 1 / (lamp->range * lamp->range));
        lighting.lampColors[i] = Vec4(rgb(lamp->color) * lamp->intensity * share * lamp->shareSeenFrom(eye), 0);
    }
}

} // namespace

Lighting Lighting::ofWorld(const View& view, Vec3 centre) {
    const Environment& air = environment();
    Lighting lighting{rgb(air.ambientSky), rgb(air.ambientEquator), rgb(air.ambientGround)};
    addSun(lighting);
    addLamps(lighting, view.position, centre);

    // The sky is more saturated than the light that it sheds, and the sun warms its rim.
    lighting.zenith = glm::min(lighting.sky * lighting.sky * Vec3(1.1f, 1.6f, 1.65f), 1.0f);
    lighting.horizon =
        glm::min(lighting.equator * (lighting.equator + lighting.sun * 0.5f + 0.4f) * Vec3(0.95f, 1.05f, 1.1f), 1.0f);
    if (!view.lens.orthographic) {
        const float end = std::min(air.fogEnd, view.lens.farPlane);
        const float start = std::min(air.fogStart, end * kLatestFogStart);
        lighting.fog = {start, 1 / (end - start)};
    }
    return lighting;
}

Lighting Lighting::ofStudio(const View& view) {
    return {.sky = rgb(Color::hex(0xB4B9CC)),
            .equator = rgb(Color::hex(0x999DB0)),
            .ground = rgb(Color::hex(0x7C7884)),
            .sun = rgb(Color::hex(0x7D725C)),
            .sunDirection = view.rotation * glm::normalize(Vec3(0.5f, -0.55f, 0.7f))};
}

} // namespace platform
