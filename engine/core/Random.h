#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one seedable source of every random draw in the game.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : rng_(seed) {}
    void Seed(std::uint32_t seed) { rng_.seed(seed); }

    // Uniform over lo..hi, both ends included; an empty range gives lo.
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
        const std::uint64_t draw = (static_cast<std::uint64_t>(rng_()) * span) >> 32;
        return static_cast<int>(lo + static_cast<std::int64_t>(draw));
    }

    // Uniform in [0, 1], both ends included.
    float Value() { return static_cast<float>(rng_() >> 8) / 16777215.0f; }

private:
    std::mt19937 rng_;
};

}  // namespace engine
