#pragma once

#include <cstdint>
#include <iterator>

// The game's one source of chance: a seed and a list of inputs replay a game exactly. Drawing code, which may or may
// not run, must never draw from it.
namespace platform::Random {

void seed(std::uint64_t value);

// An integer from `min` up to but excluding `max`; `min` when that range is empty.
int range(int min, int max);

// One element of a list that is not empty, each with equal chance.
template <class List>
decltype(auto) pick(const List& list) {
    return *std::next(std::begin(list), range(0, static_cast<int>(std::size(list))));
}

} // namespace platform::Random
