/*
 * Feeds the pacer the time between drawn pictures and checks that it yields sixty game frames a
 * second at any steady rate tried.
 */
#include "platform/system/FramePacer.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FramePacerTest, AMinuteIsAMinuteOnAnyDisplay) {
    for (const int drawnPerSecond : {3, 7, 24, 45, 60, 144, 1000}) {
        FramePacer pacer;
        int frames = 0;
        // At 24 pictures a second each one is worth 2.5 frames; at 144 many are worth none.
        for (int drawn = 0; drawn < 60 * drawnPerSecond; ++drawn)
            frames += pacer.framesFor(1.0 / drawnPerSecond);
        EXPECT_NEAR(frames, 3600, 1) << drawnPerSecond;
    }
}

TEST(FramePacerTest, NeitherJitterNorAStallMakesTheGameJump) {
    FramePacer pacer;
    // The 30 second stall counts as one frame, not 1800, and is not made up for later.
    for (const double seconds : {0.0165, 0.0169, 0.0164, 30.0, 0.0166, 0.6, 0.0168})
        EXPECT_EQ(pacer.framesFor(seconds), 1) << seconds;
}

} // namespace
} // namespace platform
