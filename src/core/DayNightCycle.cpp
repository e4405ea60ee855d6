/*
 * Once a frame turns the game clock into a share of the day, from which the sun's angle, its
 * colour and both ambient colours are taken. Without an avatar nothing changes.
 */
#include "core/DayNightCycle.h"

#include "core/GameTime.h"
#include "core/Hub.h"
#include "data/PlayerData.h"
#include "platform/render/Environment.h"
#include "platform/render/Light.h"
#include "platform/scene/GameObject.h"

namespace game {
namespace {

constexpr float kMidnightPitch = -90;
constexpr float kSunHeading = 83;

} // namespace

void DayNightCycle::onLateUpdate() {
    if (!hasAvatar())
        return;
    const float timeOfDay = playerData().timeValue;
    // 720 minutes give 0.5; a clock beyond 1440 counts as midnight.
    const float shareOfDay = timeOfDay > GameTime::kMinutesPerDay ? 0 : timeOfDay / GameTime::kMinutesPerDay;
    updateSunRotation(shareOfDay);
    updateLighting(shareOfDay);
}

void DayNightCycle::updateSunRotation(float shareOfDay) {
    // The pitch is -90 at midnight, 0 at 6:00 and 90 at noon.
    sun->object().setRotation(fromEuler({kMidnightPitch + shareOfDay * 360, kSunHeading, 0}));
}

void DayNightCycle::updateLighting(float shareOfDay) {
    environment().ambientEquator = equatorColor.evaluate(shareOfDay);
    environment().ambientSky = skyColor.evaluate(shareOfDay);
    sun->color = sunColor.evaluate(shareOfDay);
}

} // namespace game
