// The game's one source of random numbers; seeded once, so that a seed replays a deal exactly.
#pragma once

#include <cstdint>
#include <random>

namespace Platform {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t CurrentSeed() const { return m_seed; }

    // A uniform integer r with lo <= r < hi; lo when hi <= lo (the shuffle relies on that).
    int Range(int lo, int hi);
    // A uniform float in [lo, hi].
    float Range(float lo, float hi);
    // A uniform float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t m_seed = 0;
    std::mt19937_64 m_engine;
};

}  // namespace Platform
