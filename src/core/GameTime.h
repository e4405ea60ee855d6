#pragma once

// The measures of game time, which is counted in minutes since midnight.
namespace game::GameTime {

inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kMinutesPerDay = kHoursPerDay * kMinutesPerHour;
inline constexpr int kDaysPerWeek = 7;
// A book is read this many minutes at a time.
inline constexpr float kReadingStretch = 60;

constexpr float hours(int count) {
    return static_cast<float>(count * kMinutesPerHour);
}

// When a new game begins.
inline constexpr float kFirstMorning = hours(7);

} // namespace game::GameTime
