#pragma once

// The measures of game time, which is counted in minutes since midnight.
namespace game::GameTime {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kMinutesPerDay = 24 * kMinutesPerHour;
inline constexpr int kDaysPerWeek = 7;

constexpr float hours(int count) {
    return static_cast<float>(count * kMinutesPerHour);
}

} // namespace game::GameTime
