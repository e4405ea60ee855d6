#pragma once

namespace platform {

// To the nearest whole number, halves to the even neighbour.
double roundHalfEven(double value);
float roundHalfEven(float value);

// To `decimals` places, halves to the even neighbour.
double roundHalfEven(double value, int decimals);

// Cut towards zero. A value beyond the 32-bit range gives the nearest one within it, and not-a-number gives 0.
int truncateToInt(double value);

} // namespace platform
