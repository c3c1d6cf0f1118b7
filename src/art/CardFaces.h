// Paints the 52 card faces at one card size: white rounded card, a corner index of rank and suit that
// stays readable when the card is covered in a column or the waste fan, classic pip
// layouts, framed court panels and large single pips for the Aces.
#pragma once

#include <array>

#include "art/CardMetrics.h"
#include "art/Glyph.h"
#include "art/Suit.h"
#include "art/Surface.h"
#include "platform/TextRasterizer.h"

namespace Art {

class CardFaces {
public:
    // Renders the letters it needs through `text` (call on the thread that owns it).
    CardFaces(Platform::TextRasterizer& text, int cardWidth);

    const CardMetrics& Metrics() const { return m_metrics; }
    // Face of card code 0..51 (rank = code / 4, suit = code % 4); safe to call from several threads.
    Platform::ImagePtr Face(int code) const;

private:
    void DrawIndex(Surface& s, int rank, Suit suit) const;
    void DrawPips(Surface& s, int rank, Suit suit) const;
    void DrawAce(Surface& s, Suit suit) const;
    void DrawCourt(Surface& s, int rank, Suit suit) const;
    void DrawEmblem(Surface& s, int rank, Vec2 centre, float width) const;

    CardMetrics m_metrics;
    std::array<Glyph, 13> m_ranks;
    std::array<Glyph, 3> m_courtLetters;
    Surface m_blank;
};

}  // namespace Art
