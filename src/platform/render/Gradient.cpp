/*
 * Finds the two keys around a position by binary search and blends them; beyond either end, that
 * end's colour holds.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace platform {

Color Gradient::evaluate(float at) const {
    if (keys.empty())
        return {};
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin())
        return next->color;
    const Key& previous = next[-1];
    if (next == keys.end())
        return previous.color;
    // Never divides by zero: upper_bound makes `next->at` greater than `at`, and `previous.at` is
    // at most `at`.
    return mix(previous.color, next->color, (at - previous.at) / (next->at - previous.at));
}

} // namespace platform
