/*
 * Fixes the rotation conventions, with angles in degrees and the axes named in the checks.
 */
#include "platform/base/Math.h"

#include <gtest/gtest.h>

namespace platform {

TEST(MathTest, EulerAnglesPitchDownAndTurnRight) {
    EXPECT_LT(glm::distance(fromEuler({90, 0, 0}) * kForward, -kUp), 1e-5f);
    EXPECT_LT(glm::distance(fromEuler({0, 90, 0}) * kForward, kRight), 1e-5f);
    // Angles come back between 0 and 360: 310, not -50.
    EXPECT_LT(glm::distance(toEuler(fromEuler({20, 200, 310})), Vec3(20, 200, 310)), 1e-3f);
    // The direction need not have unit length; this one is 5 long.
    EXPECT_LT(glm::distance(lookRotation({3, -4, 0}) * kForward, Vec3(0.6f, -0.8f, 0)), 1e-5f);
}

} // namespace platform
