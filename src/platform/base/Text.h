#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace platform {

// `format("{0}/{1}", done, total)`. Pass fractional numbers through `numberText` first.
using fmt::format;

// The default number format: 15 significant digits for a double and 7 for a float, with a point, no trailing zeros and
// no exponent.
std::string numberText(double value);
std::string numberText(float value);
std::string numberText(int value);

inline bool contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// Whether `a` comes before `b` in a list of names for people to read.
bool nameComesBefore(std::string_view a, std::string_view b);

} // namespace platform
