#pragma once

#include <cstdint>

namespace platform {

// A set of layers, one bit each. A camera draws what lies on any of its own.
using Layers = std::uint32_t;

inline constexpr Layers kDefaultLayer = 1;
// What belongs on a map and nowhere else.
inline constexpr Layers kMapLayer = 2;
inline constexpr Layers kAllLayers = ~Layers{0};

} // namespace platform
