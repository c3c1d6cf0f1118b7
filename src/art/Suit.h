// The four suits as drawn by the art (suits 0 and 1 red, 2 and 3 black, as the card codes require)
// and their symbols as anti-aliased vector outlines.
#pragma once

#include "art/Path.h"
#include "platform/Math.h"

namespace Art {

enum class Suit { Hearts = 0, Diamonds = 1, Clubs = 2, Spades = 3 };

constexpr Suit SuitOf(int code) { return static_cast<Suit>(code % 4); }
constexpr int RankOf(int code) { return code / 4; }
constexpr bool IsRed(Suit s) { return s == Suit::Hearts || s == Suit::Diamonds; }

inline constexpr Platform::Color RED_INK = Platform::Color::Hex(0xD0202E);
inline constexpr Platform::Color BLACK_INK = Platform::Color::Hex(0x1B1D24);
constexpr Platform::Color InkOf(Suit s) { return IsRed(s) ? RED_INK : BLACK_INK; }

// The symbol centred on `centre`, `size` pixels wide and tall at most; `flipped` turns it upside down
// (the lower pips of a number card).
Path SuitPath(Suit suit, Vec2 centre, float size, bool flipped = false);

}  // namespace Art
