#pragma once

#include <iterator>
#include <random>
#include <vector>

namespace game {

// A tool's own source of chance, which leaves the game's untouched.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : engine_(seed) {}

    double between(double least, double most) { return std::uniform_real_distribution(least, most)(engine_); }
    bool chance(double share) { return between(0, 1) < share; }
    std::size_t below(std::size_t count) { return engine_() % count; }
    // An index, each as likely as its weight says.
    std::size_t weighted(const std::vector<double>& weights) {
        return std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(engine_);
    }

    template <class List>
    decltype(auto) pick(const List& list) {
        return *std::next(std::begin(list), below(std::size(list)));
    }

private:
    std::mt19937_64 engine_;
};

} // namespace game
