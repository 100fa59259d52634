#pragma once
// The run's seeded random generator. Every random choice in game logic draws
// from it, so the same seed gives the same run. The ranges are computed here,
// not by the standard library's distributions, so results are the same on every
// platform.
#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    /// Reseeds the run's generator.
    static void InitState(std::uint64_t seed);
    static std::uint64_t seed();
    /// Uniform in [0, 1].
    static float value();
    /// Uniform float in [min, max].
    static float Range(float min, float max);
    /// Uniform int in [min, max); min when max <= min.
    static int Range(int min, int max);
    static bool Chance(float probability) { return value() < probability; }
    /// Raw 64 bits.
    static std::uint64_t Next();

    /// Fisher-Yates shuffle in place.
    template <typename T>
    static void Shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(Next() % i);
            std::swap(items[i - 1], items[j]);
        }
    }
};

} // namespace engine
