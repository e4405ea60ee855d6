/*
 * Rounds with nearbyint, which in the default rounding mode takes halves to even: 2.5 gives 2 and
 * 3.5 gives 4.
 */
#include "platform/base/Rounding.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

double roundHalfEven(double value) {
    return std::nearbyint(value);
}

float roundHalfEven(float value) {
    return std::nearbyint(value);
}

double roundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

int truncateToInt(double value) {
    // Not-a-number would pass through the clamp, and casting it or a value out of range is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
}

} // namespace platform
