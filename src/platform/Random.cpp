/*
 * Both ranges draw from one engine, so the order of calls matters to a replay.
 */
#include "platform/Random.h"

namespace Platform {

void Random::Seed(uint64_t seed) {
    m_seed = seed;
    m_engine.seed(seed);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Both ends are inclusive here: Range(0, 3) yields 0 to 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(m_engine);
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return std::uniform_real_distribution<float>(lo, hi)(m_engine);
}

}  // namespace Platform
