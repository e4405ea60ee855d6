#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Folds the bytes of values without padding into `seed`.
template <class... Values>
std::size_t hashBytes(std::size_t seed, const Values&... values) {
    const auto fold = [&seed](const auto& value) {
        const std::string_view bytes(reinterpret_cast<const char*>(&value), sizeof value);
        seed = (seed ^ std::hash<std::string_view>{}(bytes)) * 0x100000001B3;
    };
    (fold(values), ...);
    return seed;
}

} // namespace platform
