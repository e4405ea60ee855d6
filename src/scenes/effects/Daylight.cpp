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
    { 0.0f, 0x1C2640, 0x414F87, 0x3E4778},
    { 4.5f, 0x1C2640, 0x414F87, 0x3E4778},
    { 6.0f, 0x5C4038, 0x6E6F9E, 0x80708F},
    { 7.0f, 0x94744A, 0x8E97BD, 0x9F97A8},
    { 9.0f, 0x806F4D, 0x929FC2, 0xA3A2B0},
    {12.0f, 0x756B50, 0x94A2C4, 0xA8A8B4},
    {16.0f, 0x857048, 0x929DC0, 0xA5A0AC},
    {18.0f, 0xB3702E, 0x8583AD, 0x9C8494},
    {19.0f, 0x5E3626, 0x6A6299, 0x7D6388},
    {20.0f, 0x1C2640, 0x414F87, 0x3E4778},
};
// clang-format on

constexpr float kHoursPerDay = 24;
constexpr float kMorning = 9 / kHoursPerDay;
constexpr Vec3 kMorningAngles{45, 83, 0};
// Away from the camera, so that the fronts of the buildings are in the sun.
constexpr Vec3 kLean{-0.25f, -0.75f, 0.75f};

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
