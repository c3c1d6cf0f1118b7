/*
 * Derives a card's measures from its clamped width: 100 gives a height of 140, radius 8 and border
 * 1.1.
 */
#include "art/CardMetrics.h"

#include <algorithm>
#include <cmath>

namespace Art {

CardMetrics::CardMetrics(int width)
    : w(std::clamp(width, MIN_CARD_WIDTH, MAX_CARD_WIDTH)),
      h(static_cast<int>(std::lround(w * CARD_ASPECT))),
      radius(0.08f * w),
      border(std::max(1.0f, 0.011f * w)) {}

Path CardMetrics::Outline(float inset, bool hole) const {
    // The corner radius shrinks by only 0.6 of the inset and stops at 0, where the corners turn
    // square.
    return Path().RoundedRect({inset, inset}, {w - 2 * inset, h - 2 * inset}, std::max(0.0f, radius - inset * 0.6f), hole);
}

}  // namespace Art
