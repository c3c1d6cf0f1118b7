/*
 * Numbers each picture of a card set as a job, so that Build, or a caller with other work to mix
 * in, can draw them in parallel once EmptySet has sized the vectors that RunJob writes into.
 */
#include "art/CardArt.h"

#include "art/Parallel.h"

namespace Art {

CardArt::CardArt(Platform::TextRasterizer& text, int cardWidth)
    : m_faces(text, cardWidth), m_ace(MakeGlyphOfHeight(text, "A", m_faces.Metrics().U(0.42f), true)) {}

CardSet CardArt::EmptySet() const {
    CardSet set;
    set.faces.resize(FACE_JOBS);
    set.backs.resize(CARD_BACK_COUNT);
    set.glowMargin = GlowMargin();
    set.shadowMargin = ShadowMargin();
    return set;
}

// Faces take jobs 0 to 51, then come the backs, then five single pictures: job 54 becomes 2 and
// draws back 2.
void CardArt::RunJob(int job, CardSet& set) const {
    if (job < FACE_JOBS) {
        set.faces[job] = Face(job);
        return;
    }
    job -= FACE_JOBS;
    if (job < CARD_BACK_COUNT) {
        set.backs[job] = Back(job);
        return;
    }
    switch (job - CARD_BACK_COUNT) {
        case 0: set.slot = Slot(); break;
        case 1: set.foundationSlot = Foundation(); break;
        case 2: set.hintGlow = Glow(); break;
        case 3: set.emptyStock = Stock(); break;
        default: set.shadow = Shadow(); break;
    }
}

CardSet CardArt::Build() const {
    CardSet set = EmptySet();
    ParallelFor(JOB_COUNT, [&](int job) { RunJob(job, set); });
    return set;
}

}  // namespace Art
