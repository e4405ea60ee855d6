/*
 * Checks openAt with opening hours in whole hours and the moment in minutes: {9, 18} is open from
 * 540 to 1080 inclusive.
 */
#include "data/OpeningHours.h"

#include <gtest/gtest.h>

namespace game {
namespace {

// {9, 24} is still open at minute 0, its closing time, and 1500 is judged as minute 60 of the next
// day.
TEST(OpeningHoursTest, IncludeBothEndsAndMayRunPastMidnight) {
    struct Case {
        OpeningHours hours;
        float minute;
        bool open;
    };
    // clang-format off
    const Case cases[] = {
        {{9, 18}, 539, false}, {{9, 18}, 540, true},  {{9, 18}, 1080, true}, {{9, 18}, 1081, false},
        {{22, 6}, 1319, false}, {{22, 6}, 1320, true}, {{22, 6}, 360, true},  {{22, 6}, 361, false},
        {{9, 24}, 0, true},    {{9, 24}, 1, false},   {{0, 24}, 700, true},  {{0, 0}, 700, true},
        {{0, 6}, 1500, true},  {{9, 18}, 1500, false},
    };
    // clang-format on
    for (const auto& [hours, minute, open] : cases)
        EXPECT_EQ(hours.openAt(minute), open) << hours.opens << "-" << hours.closes << " at " << minute;
}

} // namespace
} // namespace game
