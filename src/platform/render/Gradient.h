#pragma once

#include "platform/base/Color.h"

#include <vector>

namespace platform {

// Colours along a line from 0 to 1, blended between keys that are in rising order. Without keys it is white.
struct Gradient {
    struct Key {
        float at = 0;
        Color color;
    };

    std::vector<Key> keys;

    Color evaluate(float at) const;
};

} // namespace platform
