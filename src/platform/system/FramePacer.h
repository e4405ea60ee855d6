#pragma once

#include "platform/scene/Time.h"

#include <cmath>

namespace platform {

// Says how many frames of logic a stretch of real time is worth.
class FramePacer {
public:
    int framesFor(double seconds) {
        double frames = seconds * Time::kFramesPerSecond;
        // A stall is not caught up; and a display that keeps our own rate gets one frame each time, despite jitter.
        if (seconds > kStallSeconds || std::abs(frames - 1) < kJitter)
            frames = 1;
        owed_ += frames;
        const int due = static_cast<int>(owed_);
        owed_ -= due;
        return due;
    }

private:
    static constexpr double kStallSeconds = 0.5;
    static constexpr double kJitter = 0.02;

    double owed_ = 0;
};

} // namespace platform
