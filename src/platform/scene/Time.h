#pragma once

#include <cstdint>

// Running time. It passes only in frames of game logic, each exactly 1/60 s, whatever the display does.
namespace platform::Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

// Seconds since the application started, and since the current scene was loaded.
double now();
double sinceSceneLoad();

// Frames run so far, frozen ones included.
std::int64_t frameCount();

// While time is frozen `now` stands still, and so do updates, delayed calls, routines, physics and navigation. Only
// input and `onRealTimeUpdate` go on.
bool frozen();
void setFrozen(bool value);

} // namespace platform::Time
