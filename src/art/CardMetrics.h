// The proportions every card picture shares: 1 : 1.4, its corner radius and border width.
#pragma once

#include "art/Path.h"

namespace Art {

inline constexpr float CARD_ASPECT = 1.4f;
inline constexpr int MIN_CARD_WIDTH = 60;
inline constexpr int MAX_CARD_WIDTH = 300;

struct CardMetrics {
    explicit CardMetrics(int width);

    int w;
    int h;
    float radius;
    float border;

    // Fractions of the card width in pixels.
    float U(float fraction) const { return fraction * static_cast<float>(w); }
    // The card's rounded outline, shrunk by `inset` pixels on every side.
    Path Outline(float inset = 0, bool hole = false) const;
};

}  // namespace Art
