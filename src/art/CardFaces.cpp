/*
 * Paints card faces by laying vector shapes and prepared letter glyphs over a blank card. The
 * constructor does the shared work once: it renders the rank and court letters through the text
 * rasterizer and paints the blank. Face then starts a Surface from that blank, draws the corner
 * index, and adds an ace, a court panel or pips according to the rank. The layout is given in
 * fractions of the card width, which CardMetrics::U turns into pixels, so it scales with the card.
 */
#include "art/CardFaces.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Art {

namespace {

// Ranks count from 0, so the ace is 0, the "10" is 9 and the court cards are 10 to 12. The last
// three texts also supply the court letters.
constexpr const char* RANK_TEXT[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr int JACK = 10;

constexpr Color CARD_TOP = Color::Hex(0xFFFFFF);
constexpr Color CARD_BOTTOM = Color::Hex(0xF2F0EA);
constexpr Color CARD_EDGE = Color::Hex(0x9EA3AE);
constexpr Color GOLD_LIGHT = Color::Hex(0xF8DE8A);
constexpr Color GOLD_DARK = Color::Hex(0xB07A1E);

// Corner index layout, in card widths. A covered card shows a strip 0.4 wide at its top in a column and
// 1/3 wide at its left in the waste fan, so the rank and the small suit beneath it stay inside both.
constexpr float INDEX_LEFT = 0.065f;
constexpr float INDEX_TOP = 0.05f;
constexpr float INDEX_HEIGHT = 0.225f;
constexpr float INDEX_MAX_WIDTH = 0.24f;
constexpr float INDEX_SUIT = 0.105f;
constexpr float INDEX_SUIT_GAP = 0.015f;
constexpr float CORNER_SUIT = 0.2f;
constexpr float COURT_LETTER = 0.30f;

// Pip positions of the number cards: column (-1 left, 0 centre, 1 right) and row 0 (top) .. 1 (bottom).
struct Pip {
    int col;
    float row;
};

// Takes the zero-based rank and returns as many pips as the card's number: rank 6 is the 7, six at
// the sides plus one at row 0.25. Aces and court cards give an empty list.
std::vector<Pip> PipLayout(int rank) {
    const std::vector<Pip> sides4 = {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
    const std::vector<Pip> sides6 = {{-1, 0}, {1, 0}, {-1, 0.5f}, {1, 0.5f}, {-1, 1}, {1, 1}};
    const std::vector<Pip> sides8 = {{-1, 0}, {1, 0}, {-1, 1 / 3.0f}, {1, 1 / 3.0f},
                                     {-1, 2 / 3.0f}, {1, 2 / 3.0f}, {-1, 1}, {1, 1}};
    auto with = [](std::vector<Pip> base, std::initializer_list<Pip> extra) {
        base.insert(base.end(), extra);
        return base;
    };
    switch (rank + 1) {
        case 2: return {{0, 0}, {0, 1}};
        case 3: return {{0, 0}, {0, 0.5f}, {0, 1}};
        case 4: return sides4;
        case 5: return with(sides4, {{0, 0.5f}});
        case 6: return sides6;
        case 7: return with(sides6, {{0, 0.25f}});
        case 8: return with(sides6, {{0, 0.25f}, {0, 0.75f}});
        case 9: return with(sides8, {{0, 0.5f}});
        // The two centre pips sit midway between side rows: 1/6 lies between 0 and 1/3, 5/6
        // between 2/3 and 1.
        case 10: return with(sides8, {{0, 1 / 6.0f}, {0, 5 / 6.0f}});
        default: return {};
    }
}

Paint CourtPanelPaint(Suit suit, float top, float bottom) {
    const Color light = IsRed(suit) ? Color::Hex(0xE5474B) : Color::Hex(0x3E4C6E);
    const Color dark = IsRed(suit) ? Color::Hex(0x93141F) : Color::Hex(0x141A2B);
    return Paint::Linear({0, top}, light, {0, bottom}, dark);
}

}  // namespace

// m_blank takes its size from m_metrics, so m_metrics must stay declared before it in the class.
CardFaces::CardFaces(Platform::TextRasterizer& text, int cardWidth)
    : m_metrics(cardWidth), m_blank(m_metrics.w, m_metrics.h) {
    const CardMetrics& m = m_metrics;
    for (int r = 0; r < 13; ++r) m_ranks[r] = MakeGlyphOfHeight(text, RANK_TEXT[r], m.U(INDEX_HEIGHT), true);
    for (int i = 0; i < 3; ++i)
        m_courtLetters[i] = MakeGlyphOfHeight(text, RANK_TEXT[JACK + i], m.U(COURT_LETTER), true);
    // The edge colour fills the whole outline first; the second fill, inset by the border width,
    // covers all but a thin rim. Swapping the two would hide the white card.
    m_blank.Fill(Rasterize(m.Outline(), m.w, m.h), Paint::Solid(CARD_EDGE));
    m_blank.Fill(Rasterize(m.Outline(m.border), m.w, m.h),
                 Paint::Linear({0, 0}, CARD_TOP, {0, static_cast<float>(m.h)}, CARD_BOTTOM));
}

// A code out of range is painted as the nearest valid card, so -1 gives card 0 and 60 gives card
// 51. Code 43 is rank 10, suit 3.
Platform::ImagePtr CardFaces::Face(int code) const {
    const int rank = RankOf(std::clamp(code, 0, 51));
    const Suit suit = SuitOf(std::clamp(code, 0, 51));
    Surface s = m_blank;
    DrawIndex(s, rank, suit);
    if (rank == 0)
        DrawAce(s, suit);
    else if (rank >= JACK)
        DrawCourt(s, rank, suit);
    else
        DrawPips(s, rank, suit);
    return s.ToImage();
}

void CardFaces::DrawIndex(Surface& s, int rank, Suit suit) const {
    const CardMetrics& m = m_metrics;
    const Glyph& g = m_ranks[rank];
    // "10" is condensed so that it keeps the height of the other indices and fits the waste fan's strip.
    const float width = std::min(static_cast<float>(g.w), m.U(INDEX_MAX_WIDTH));
    // Whole-pixel corners keep a glyph drawn at its own size on the pixel grid.
    const Vec2 topLeft{std::round(m.U(INDEX_LEFT)), std::round(m.U(INDEX_TOP))};
    const Color ink = InkOf(suit);
    s.DrawGlyph(g, topLeft, {width, static_cast<float>(g.h)}, ink);
    const float small = m.U(INDEX_SUIT);
    // Centred under the drawn width rather than g.w, so that the suit stays in the middle of a
    // condensed "10".
    const Vec2 under{topLeft.x + width / 2, topLeft.y + g.h + m.U(INDEX_SUIT_GAP) + small / 2};
    const float size = m.U(CORNER_SUIT);
    // The large suit keeps the same margin from the right edge as the rank has from the left, and
    // is centred on the rank's height.
    const Vec2 corner{m.w - m.U(INDEX_LEFT) - size / 2, topLeft.y + g.h / 2.0f};
    Path suits = SuitPath(suit, under, small);
    suits.Append(SuitPath(suit, corner, size));
    s.Fill(Rasterize(suits, m.w, m.h), Paint::Solid(ink));
}

void CardFaces::DrawPips(Surface& s, int rank, Suit suit) const {
    const CardMetrics& m = m_metrics;
    // On a card 100 wide the four side rows of a 9 or 10 are 23 px apart and a pip's size is 20.5,
    // so there is little room to enlarge it.
    const float size = m.U(0.205f);
    // The top row clears the corner index's small suit.
    const float top = m.U(0.56f), bottom = m.h - m.U(0.15f);
    Path pips;
    for (const Pip& p : PipLayout(rank)) {
        // For a card of 100 x 140, top is 56 and bottom 125: the columns fall at x 26.5, 50 and
        // 73.5, and row 0.5 at y 90.5.
        const Vec2 c{m.w / 2.0f + p.col * m.U(0.235f), top + (bottom - top) * p.row};
        // The flag is set only for pips strictly below the middle; a row of exactly 0.5 is treated
        // like the upper half.
        pips.Append(SuitPath(suit, c, size, p.row > 0.5f));
    }
    s.Fill(Rasterize(pips, m.w, m.h), Paint::Solid(InkOf(suit)));
}

void CardFaces::DrawAce(Surface& s, Suit suit) const {
    const CardMetrics& m = m_metrics;
    // Centred between 0.36 widths and the card's foot rather than on the card, to leave room for
    // the index: y is 88 on a card of 100 x 140.
    const Vec2 centre{m.w / 2.0f, (m.U(0.36f) + m.h) / 2};
    const float size = m.U(suit == Suit::Spades ? 0.56f : 0.5f);
    const Color ink = InkOf(suit);
    s.Fill(Rasterize(SuitPath(suit, centre, size), m.w, m.h),
           Paint::Linear({0, centre.y - size / 2}, Shade(ink, 0.12f), {0, centre.y + size / 2}, Shade(ink, -0.25f)));
    if (suit != Suit::Spades) return;
    // The Ace of spades carries the traditional ornament: a fine ring around its pip.
    const float r = size * 0.66f;
    // The angle is a full turn in radians. The band grows inwards from r and is at least 1 px
    // thick, as 0.012 of a 60 px card would be only 0.72 px.
    s.Fill(Rasterize(Path().ArcBand(centre, r - std::max(1.0f, m.U(0.012f)), r, 0, 6.2832f), m.w, m.h),
           Paint::Solid(WithAlpha(ink, 0.55f)));
}

// Paints from back to front: gold plate, dark panel, emblem, letter, suit. Each layer covers part
// of the one before, so the order matters.
void CardFaces::DrawCourt(Surface& s, int rank, Suit suit) const {
    const CardMetrics& m = m_metrics;
    const Vec2 tl{m.U(0.14f), m.U(0.45f)};
    // On a card of 100 x 140 the plate starts at (14, 45) and measures 72 x 88, which leaves 14 px
    // at each side and 7 px below.
    const Vec2 size{m.w - 2 * tl.x, m.h - tl.y - m.U(0.07f)};
    const float frame = std::max(1.5f, m.U(0.025f));
    const float radius = m.U(0.05f);
    const float bottom = tl.y + size.y;
    s.Fill(Rasterize(Path().RoundedRect(tl, size, radius), m.w, m.h),
           Paint::Linear({tl.x, tl.y}, GOLD_LIGHT, {tl.x + size.x, bottom}, GOLD_DARK));
    // The panel is smaller than the plate by `frame` on each side, and the gold left uncovered is
    // the frame.
    const Vec2 innerTl{tl.x + frame, tl.y + frame};
    const Vec2 innerSize{size.x - 2 * frame, size.y - 2 * frame};
    const Mask panel = Rasterize(Path().RoundedRect(innerTl, innerSize, radius - frame * 0.6f), m.w, m.h);
    const Paint panelPaint = CourtPanelPaint(suit, innerTl.y, bottom);
    // Fine diagonal damask lines give the panel a printed texture.
    const float period = std::max(3.0f, m.U(0.05f));
    s.FillWith(panel, [&](float x, float y) {
        const Color base = panelPaint.At(x, y);
        // Points with equal x + y share a diagonal, and d is the distance of that sum from the
        // middle of its period. The added 1000 periods leave the pattern where it is but keep
        // fmod's argument positive, since fmod takes the sign of its argument. The tint is at half
        // strength up to d = 0.2 and gone from 1.2 on.
        const float d = std::fabs(std::fmod(x + y + 1000 * period, period) - period / 2);
        return Mix(base, Shade(base, 0.18f), std::clamp(1.2f - d, 0.0f, 1.0f) * 0.5f);
    });
    const float cx = m.w / 2.0f;
    // At width 100 the panel's contents stack up as emblem centre at y 62.5, letter top at 76 and
    // suit centre at 123, so moving one may need the others moved too.
    DrawEmblem(s, rank, {cx, tl.y + m.U(0.175f)}, m.U(0.40f));

    const Glyph& g = m_courtLetters[rank - JACK];
    const Vec2 letterTl{std::round(cx - g.w / 2.0f), std::round(tl.y + m.U(0.305f))};
    const float shadow = std::max(1.0f, m.U(0.012f));
    s.DrawGlyph(g, {letterTl.x + shadow, letterTl.y + shadow}, {float(g.w), float(g.h)}, Color::Hex(0x000000, 0.45f));
    s.DrawGlyph(g, letterTl, {float(g.w), float(g.h)}, Color::Hex(0xFFF6DC));
    s.Fill(Rasterize(SuitPath(suit, {cx, tl.y + m.U(0.78f)}, m.U(0.15f)), m.w, m.h),
           Paint::Solid(Color::Hex(0xFFF6DC)));
}

// King: crown with three spikes; Queen: tiara with five pearls; Jack: a heraldic shield.
void CardFaces::DrawEmblem(Surface& s, int rank, Vec2 c, float width) const {
    const CardMetrics& m = m_metrics;
    const float u = width;
    // Maps emblem coordinates to pixels: the origin is c, one unit is the emblem's width, and
    // negative y is upwards. With a width of 40, (0.5, -0.2) lies 20 px right and 8 px above c.
    auto at = [&](float x, float y) { return Vec2{c.x + x * u, c.y + y * u}; };
    Path shape;
    Path jewels;
    if (rank == JACK + 2) {
        shape.Polygon({at(-0.42f, 0.2f), at(-0.5f, -0.2f), at(-0.22f, 0.02f), at(0, -0.3f), at(0.22f, 0.02f),
                       at(0.5f, -0.2f), at(0.42f, 0.2f)});
        // The jewels sit on the three spike tips. Comparing with 0 is exact here because x comes
        // straight from the list.
        for (float x : {-0.5f, 0.0f, 0.5f}) jewels.Circle(at(x, x == 0 ? -0.3f : -0.2f), u * 0.065f);
    } else if (rank == JACK + 1) {
        shape.MoveTo(at(-0.44f, 0.18f)).LineTo(at(-0.48f, -0.05f));
        const float xs[5] = {-0.48f, -0.24f, 0, 0.24f, 0.48f};
        const float ys[5] = {-0.05f, -0.16f, -0.24f, -0.16f, -0.05f};
        // The control points lie lower than the pearls, so the edge sags between each pair. Four
        // curves join five points, the first of which LineTo has already placed.
        for (int i = 0; i < 4; ++i) shape.QuadTo(at((xs[i] + xs[i + 1]) / 2, 0.06f), at(xs[i + 1], ys[i + 1]));
        shape.LineTo(at(0.44f, 0.18f)).Close();
        for (int i = 0; i < 5; ++i) jewels.Circle(at(xs[i], ys[i]), u * 0.05f);
    } else {
        shape.MoveTo(at(-0.3f, -0.28f))
            .LineTo(at(0.3f, -0.28f))
            .LineTo(at(0.3f, 0.0f))
            .QuadTo(at(0.28f, 0.2f), at(0, 0.3f))
            .QuadTo(at(-0.28f, 0.2f), at(-0.3f, 0.0f))
            .Close();
    }
    const Paint gold = Paint::Linear(at(0, -0.3f), GOLD_LIGHT, at(0, 0.25f), GOLD_DARK);
    // Merging the jewels gives crown and jewels one shadow and one gold gradient. Where they
    // overlap, Rasterize limits the coverage to 1, so no seam shows.
    shape.Append(jewels);
    // The shadow is the same shape blurred and moved down a pixel, and must be painted before the
    // gold.
    s.Fill(Blur(Rasterize(shape, m.w, m.h), std::max(2, static_cast<int>(m.U(0.03f)))).Shifted(0, 1),
           Paint::Solid(Color::Hex(0x000000, 0.4f)));
    s.Fill(Rasterize(shape, m.w, m.h), gold);
    // The shield gets a cross and returns early, because the gems below belong to the two crowns.
    if (rank == JACK) {
        const Path cross = Path()
                               .Line(at(0, -0.2f), at(0, 0.17f), u * 0.07f)
                               .Line(at(-0.18f, -0.06f), at(0.18f, -0.06f), u * 0.07f);
        s.Fill(Rasterize(cross, m.w, m.h), Paint::Solid(Color::Hex(0x8A1A1A)));
        return;
    }
    // A band of gems along the foot of the crown.
    Path gems;
    for (float x : {-0.24f, 0.0f, 0.24f}) gems.Circle(at(x, 0.1f), u * 0.045f);
    s.Fill(Rasterize(gems, m.w, m.h), Paint::Solid(rank == JACK + 2 ? Color::Hex(0xC62828) : Color::Hex(0x1565C0)));
}

}  // namespace Art
