#include "scenes/effects/Daylight.h"

#include "core/GameTime.h"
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
    { 0.0f, 0x1E2E46, 0x3E5492, 0x425488},
    { 4.5f, 0x1E2E46, 0x3E5492, 0x425488},
    { 6.0f, 0x6A5030, 0x6274A6, 0x747A9C},
    { 7.0f, 0xA88E58, 0x92A2C8, 0xA0A4B8},
    { 9.0f, 0x948256, 0x94A3C8, 0xA2A5B6},
    {12.0f, 0x867852, 0x96A4C6, 0xA6A9B8},
    {16.0f, 0x907A48, 0x909EC2, 0x9FA0B0},
    {17.5f, 0xC48636, 0x7C88B4, 0x888AAC},
    {18.75f, 0xFF9E10, 0x5A6EA4, 0x66709E},
    {19.0f, 0xBC7618, 0x54659E, 0x5C6496},
    {19.4f, 0x483838, 0x4A5E9C, 0x525C92},
    {20.0f, 0x1E2E46, 0x3E5492, 0x425488},
};
// clang-format on

using GameTime::kHoursPerDay;

constexpr float kMorning = 9.0f / kHoursPerDay;
constexpr Vec3 kMorningAngles{45, 83, 0};
// From the camera's left, so that the fronts of the buildings are in the sun and no shadow hides behind its owner.
constexpr Vec3 kLean{1.5f, -1.15f, 1.3f};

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
