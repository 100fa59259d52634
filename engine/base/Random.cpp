/*
 * Keeps one process-wide generator behind the static Random calls. Floats, ranges and raw bits all
 * advance the same state, so adding, removing or reordering a draw changes each later result for a
 * given seed. Until InitState is called, the generator runs on seed 0.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64.
struct Generator {
    std::uint64_t s[4]{};
    std::uint64_t seed = 0;

    // Advances x in place, so repeated calls in Seed give successive words of one sequence.
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void Seed(std::uint64_t value) {
        seed = value;
        std::uint64_t x = value;
        for (auto& word : s) word = SplitMix(x);
    }
    // k must be 1 to 63; with 0 the right shift would be by 64 bits, which is undefined.
    static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    std::uint64_t Next() {
        std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
        std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

Generator& Gen() {
    static Generator g = [] {
        Generator gen;
        gen.Seed(0);
        return gen;
    }();
    return g;
}

} // namespace

void Random::InitState(std::uint64_t seed) { Gen().Seed(seed); }
std::uint64_t Random::seed() { return Gen().seed; }
std::uint64_t Random::Next() { return Gen().Next(); }

float Random::value() {
    // 24 random bits over [0, 2^24]: both ends reachable.
    return static_cast<float>(Next() % ((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting: from -2000000000 to 2000000000 the span is 4000000000, too large
    // for int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

} // namespace engine
