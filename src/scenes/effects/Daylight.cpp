#include "scenes/effects/Daylight.h"

#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"

namespace game::Daylight {
namespace {

struct Hour {
    float hour;
    std::uint32_t sun;
    std::uint32_t sky;
    std::uint32_t equator;
};

// At night the sun stands in for the moon.
// clang-format off
constexpr Hour kHours[] = {
    { 0.0f, 0x1A2638, 0x3C4C80, 0x3C4874},
    { 4.5f, 0x1A2638, 0x3C4C80, 0x3C4874},
    { 6.0f, 0x5E4434, 0x68709E, 0x7A7290},
    { 7.0f, 0xA38A58, 0x98A4C6, 0xA6A6B5},
    { 9.0f, 0x8C7C55, 0x97A4C6, 0xA5A6B5},
    {12.0f, 0x7A6F50, 0x96A4C6, 0xA9ABB8},
    {16.0f, 0x857247, 0x929EC0, 0xA3A1AC},
    {17.5f, 0xA87C34, 0x848BB0, 0x918B9E},
    {18.5f, 0xB0681F, 0x6F759F, 0x7D7390},
    {19.2f, 0x4A2F26, 0x565B90, 0x63597F},
    {20.0f, 0x1A2638, 0x3C4C80, 0x3C4874},
};
// clang-format on

constexpr float kHoursPerDay = 24;
constexpr float kMorning = 9 / kHoursPerDay;
constexpr Vec3 kMorningAngles{45, 83, 0};
// From the camera's left, so that the fronts of the buildings are in the sun and no shadow hides behind its owner.
constexpr Vec3 kLean{1.35f, -1.3f, 1.4f};

Gradient overTheDay(std::uint32_t Hour::*column) {
    Gradient gradient;
    for (const Hour& row : kHours)
        gradient.keys.push_back({row.hour / kHoursPerDay, Color::hex(row.*column)});
    return gradient;
}

} // namespace

Gradient sunColor() {
    return overTheDay(&Hour::sun);
}

Gradient skyColor() {
    return overTheDay(&Hour::sky);
}

Gradient equatorColor() {
    return overTheDay(&Hour::equator);
}

Light& addSun(GameObject& object) {
    object.setLocalEuler(kMorningAngles);
    Light& sun = object.add<Light>(LightType::directional);
    sun.color = sunColor().evaluate(kMorning);
    sun.lean = kLean;
    return sun;
}

} // namespace game::Daylight
