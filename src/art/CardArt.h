// Every card-sized picture of the table at one card width: the 52 faces by card code, the backs, the
// empty-pile outlines, the hint glow and the empty-stock mark.
#pragma once

#include <vector>

#include "art/CardBacks.h"
#include "art/CardFaces.h"
#include "art/TableArt.h"

namespace Art {

struct CardSet {
    std::vector<Platform::ImagePtr> faces;  // 52, indexed by card code
    std::vector<Platform::ImagePtr> backs;  // CARD_BACK_COUNT, indexed by card-back number
    Platform::ImagePtr slot;
    Platform::ImagePtr foundationSlot;
    Platform::ImagePtr hintGlow;  // card size + 2 * glowMargin, centred on the card or the stock
    Platform::ImagePtr emptyStock;
    Platform::ImagePtr shadow;  // card size + 2 * shadowMargin, centred on the card
    int glowMargin = 0;
    int shadowMargin = 0;
};

class CardArt {
public:
    // `cardWidth` in pixels (60..300; 100 on an 800-pixel-wide screen); the height is 1.4 times it.
    // Renders its letters through `text`, so construct it on the thread that owns the rasterizer.
    CardArt(Platform::TextRasterizer& text, int cardWidth);

    int Width() const { return m_faces.Metrics().w; }
    int Height() const { return m_faces.Metrics().h; }

    // Each picture on its own; all of these may run on several threads at once.
    Platform::ImagePtr Face(int code) const { return m_faces.Face(code); }
    Platform::ImagePtr Back(int index) const { return CardBack(index, Width()); }
    Platform::ImagePtr Slot() const { return SlotOutline(Width()); }
    Platform::ImagePtr Foundation() const { return FoundationSlot(Width(), m_ace); }
    Platform::ImagePtr Glow() const { return HintGlow(Width()); }
    Platform::ImagePtr Stock() const { return EmptyStock(Width()); }
    Platform::ImagePtr Shadow() const { return CardShadow(Width()); }
    int GlowMargin() const { return HintGlowMargin(Width()); }
    int ShadowMargin() const { return CardShadowMargin(Width()); }

    // The number of pictures in a CardSet and the job that draws picture `job` into it, so that a
    // caller can spread them over threads together with other work.
    static constexpr int FACE_JOBS = 52;  // the first jobs: the faces, by card code
    static constexpr int JOB_COUNT = FACE_JOBS + CARD_BACK_COUNT + 5;
    void RunJob(int job, CardSet& set) const;
    CardSet EmptySet() const;

    // All of them, drawn on all cores.
    CardSet Build() const;

private:
    CardFaces m_faces;
    Glyph m_ace;
};

}  // namespace Art
