#include "platform/system/Random.h"

#include <random>

// The generator's output is fixed by the standard, while its distributions are not: hence the arithmetic here.
namespace platform::Random {
namespace {

std::mt19937_64 generator;

} // namespace

void seed(std::uint64_t value) {
    generator.seed(value);
}

int range(int min, int max) {
    if (max <= min)
        return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(generator() % span));
}

} // namespace platform::Random
