/*
 * Paints the screens' pictures as layers on a Surface: a function works out its geometry in pixels
 * with y down, fills masks with paints from back to front, and ends by turning the surface into an
 * image. A later fill lies over an earlier one, so the order of the statements is the stacking
 * order. LevelTile and BestTimesPlate take measures from their own layout functions, so the spots
 * handed to the screens match what is painted. Layout results are offsets from the picture's
 * centre with y up, and pixel code has to flip them back. Nothing is kept between calls; pictures
 * that must lie over each other agree by repeating the same clamps and formulas.
 */
#include "art/ScreenArt.h"

#include <algorithm>
#include <cmath>

#include "art/CardMetrics.h"
#include "art/UiDraw.h"

namespace Art {

namespace {

// Filled through a softened mask before the shape that casts it; painted afterwards it would
// darken the shape itself.
constexpr Color SHADOW = Color::Hex(0x000000, 0.35f);

// The face of a raised tile: where it lies in a square picture and how thick its lip is.
struct TileShape {
    // For a size of 100 the inset is 5 and the lip 6, so the face starts at (5, 5), is 90 by 84
    // and has a corner radius of 18. The lip ends at 5 + 84 + 6 = 95, which leaves the same inset
    // below as above.
    explicit TileShape(int size)
        : inset(std::max(2.0f, size * 0.05f)),
          lip(std::max(2.0f, size * 0.06f)),
          tl{inset, inset},
          face{size - 2 * inset, size - 2 * inset - lip},
          radius(face.x * 0.2f) {}

    // The declaration order matters: members are initialised in this order, tl and face are
    // computed from inset and lip, and radius from face. Moving one ahead of what it reads would
    // use an unset value.
    float inset, lip;
    Vec2 tl, face;
    float radius;
    Path Face() const { return Path().RoundedRect(tl, face, radius); }
    // The face and the lip under it together.
    Path Body() const { return Path().RoundedRect(tl, {face.x, face.y + lip}, radius); }
};

// Offset of pixel point p from the centre of a picture, with y up.
Vec2 FromCentre(Vec2 p, int width, int height) { return {p.x - width / 2.0f, height / 2.0f - p.y}; }

// A glossy highlight over the upper part of a rounded face.
void DrawGloss(Surface& s, Vec2 tl, Vec2 size, float radius, float strength) {
    // One margin shapes the whole highlight: 1.5 g at each side, hence 3 g off the width, and g at
    // the top. A face 90 by 84 gives g = 5.88 and a shine about 72 wide and 34 tall. The corner
    // radius shrinks by g too, and is held at zero for nearly square faces.
    const float g = size.y * 0.07f;
    const Path shine = Path().RoundedRect({tl.x + g * 1.5f, tl.y + g}, {size.x - 3 * g, size.y * 0.4f}, std::max(0.0f, radius - g));
    s.Fill(Rasterize(shine, s.Width(), s.Height()),
           Paint::Linear(tl, Color::Hex(0xFFFFFF, strength), {tl.x, tl.y + size.y * 0.45f}, Color::Hex(0xFFFFFF, 0.03f)));
}

// A one-pixel light line just inside a rounded outline.
void DrawRim(Surface& s, Vec2 tl, Vec2 size, float radius, Color color) {
    // The outline and a hole one pixel further in go into one path, so rasterizing leaves just the
    // line between them. The hole's radius is one less, which keeps the line evenly thick around
    // the corners.
    Path rim = Path().RoundedRect(tl, size, radius);
    rim.Append(Path().RoundedRect({tl.x + 1, tl.y + 1}, {size.x - 2, size.y - 2}, std::max(0.0f, radius - 1), true));
    s.Fill(Rasterize(rim, s.Width(), s.Height()), Paint::Solid(color));
}

// These helpers serve both LevelTile and LevelTileLayout, so a star picture lands on its painted
// place; change positions here and not in either caller.
float StarPlaceY(const TileShape& t) { return t.tl.y + t.face.y * 0.75f; }
// The places lie at 0.24, 0.50 and 0.76 of the face, symmetric about its middle. On a tile of 100
// that is x = 26.6, 50 and 73.4, at y = 68, with the middle one lifted to 63.8.
float StarPlaceX(const TileShape& t, int i) { return t.tl.x + t.face.x * (0.24f + 0.26f * i); }
// The middle star sits a little higher, so that the three make a gentle arc.
float StarPlaceLift(const TileShape& t, int i) { return i == 1 ? t.face.y * 0.05f : 0.0f; }

// A circular medal with a darker rim and a shine, for one row of the best times.
void DrawMedal(Surface& s, Vec2 c, float r, Color light, Color dark) {
    const Mask disc = Rasterize(Path().Circle(c, r), s.Width(), s.Height());
    // The cast to int truncates, so a small medal would get no blur and no offset: r = 3 gives
    // 0.75 and then 0. The lower bound of one pixel keeps the shadow visible.
    s.Fill(Blur(disc, std::max(1, static_cast<int>(r * 0.25f))).Shifted(0, std::max(1, static_cast<int>(r * 0.12f))), Paint::Solid(SHADOW));
    s.Fill(disc, Paint::Solid(Shade(dark, -0.2f)));
    // The smaller disc leaves the outer 14 percent of the radius in the dark colour beneath, and
    // that is the rim.
    s.Fill(Rasterize(Path().Circle(c, r * 0.86f), s.Width(), s.Height()),
           Paint::Linear({c.x, c.y - r}, Shade(light, 0.35f), {c.x, c.y + r}, dark));
    s.Fill(Rasterize(Path().Polygon(StarPoints({c.x, c.y + r * 0.04f}, r * 0.5f, r * 0.21f)), s.Width(), s.Height()),
           Paint::Solid(WithAlpha(Shade(light, 0.6f), 0.9f)));
    s.Fill(Rasterize(Path().Ellipse({c.x - r * 0.25f, c.y - r * 0.45f}, {r * 0.4f, r * 0.2f}), s.Width(), s.Height()),
           Paint::Solid(Color::Hex(0xFFFFFF, 0.3f)));
}

// The geometry of a pill-shaped bar inside its picture, leaving room for its shadow.
struct PillShape {
    // The gap above the pill is 0.6 pad and the one below 1.4 pad, because the shadow falls
    // downwards. A height of 50 gives a pad of 4 and a pill from y = 2.4 to 44.4, with 5.6 left
    // under it. The radius of half the height, 21, makes the ends round. As in TileShape, the
    // members must stay declared in the order they are computed.
    PillShape(int width, int height)
        : pad(std::max(1.0f, height * 0.08f)), tl{pad, pad * 0.6f}, size{width - 2 * pad, height - 2 * pad}, radius(size.y / 2) {}
    float pad;
    Vec2 tl, size;
    float radius;
};

}  // namespace

Platform::ImagePtr LevelTile(int size) {
    // LevelTileLayout and LevelLock apply the same lower bound; if they differed, small tiles
    // would no longer match their stars and locks.
    size = std::max(size, 16);
    Surface s(size, size);
    const TileShape t(size);
    const Color base = Color::Hex(0x3C8DF0);
    // The face's outline is moved down by 1.2 lips, a little further than the lip reaches. At size
    // 100 it ends at 96.2 while the tile ends at 95, so the shadow shows beneath the lip.
    s.Fill(SoftRoundedRect({t.tl.x, t.tl.y + t.lip * 1.2f}, t.face, t.radius, t.inset * 0.7f, size, size), Paint::Solid(SHADOW));
    // The dark body goes first and the face covers all of it except the strip below, which is what
    // makes the lip.
    s.Fill(Rasterize(t.Body(), size, size), Paint::Solid(Shade(base, -0.5f)));
    s.Fill(Rasterize(t.Face(), size, size),
           Paint::Linear(t.tl, Shade(base, 0.25f), {t.tl.x, t.tl.y + t.face.y}, Shade(base, -0.18f)));
    DrawGloss(s, t.tl, t.face, t.radius, 0.35f);
    DrawRim(s, t.tl, t.face, t.radius, Color::Hex(0xFFFFFF, 0.3f));
    // Star places pressed into the face, so that an unearned star still reads as a place.
    const float r = LevelTileLayout(size).starSize * 0.47f;
    for (int i = 0; i < 3; ++i) {
        const Vec2 c{StarPlaceX(t, i), StarPlaceY(t) - StarPlaceLift(t, i)};
        // The light star lies one pixel lower and goes first. The dark one then covers it except
        // for a thin light edge below, which makes the place look sunken.
        s.Fill(Rasterize(Path().Polygon(StarPoints({c.x, c.y + 1}, r, r * 0.43f)), size, size), Paint::Solid(Color::Hex(0xFFFFFF, 0.25f)));
        s.Fill(Rasterize(Path().Polygon(StarPoints(c, r, r * 0.43f)), size, size), Paint::Solid(Color::Hex(0x0A2A66, 0.45f)));
    }
    return s.ToImage();
}

// At size 100 the number's centre is pixel (50, 36.92), returned as (0, 13.08), and the first
// star's (26.6, 68) becomes (-23.4, -18). The star side is rounded to whole pixels, here 24, since
// it is the size of a picture to be drawn.
LevelTileSpots LevelTileLayout(int size) {
    size = std::max(size, 16);
    const TileShape t(size);
    LevelTileSpots spots{};
    spots.number = FromCentre({size / 2.0f, t.tl.y + t.face.y * 0.38f}, size, size);
    spots.numberHeight = t.face.y * 0.34f;
    spots.starSize = std::max(6, static_cast<int>(std::lround(t.face.x * 0.27f)));
    for (int i = 0; i < 3; ++i) spots.stars[i] = FromCentre({StarPlaceX(t, i), StarPlaceY(t) - StarPlaceLift(t, i)}, size, size);
    return spots;
}

Platform::ImagePtr LevelLock(int size) {
    size = std::max(size, 16);
    Surface s(size, size);
    const TileShape t(size);
    // Face and lip are covered by a single fill. The paint is translucent, so two overlapping
    // fills would darken the face more than the lip.
    s.Fill(Rasterize(t.Body(), size, size), Paint::Linear(t.tl, Color::Hex(0x6E7883, 0.78f), {t.tl.x, t.tl.y + t.face.y}, Color::Hex(0x3C444E, 0.86f)));
    DrawRim(s, t.tl, t.face, t.radius, Color::Hex(0xFFFFFF, 0.18f));
    const float side = t.face.x * 0.66f;
    // The padlock is centred on the face, not on the picture: at size 100 its middle is at y = 47,
    // because the lip takes space below.
    const Vec2 tl{size / 2.0f - side / 2, t.tl.y + t.face.y * 0.5f - side / 2};
    const Mask m = Rasterize(IconShape(Icon::Lock, side, tl), size, size);
    DrawShadowOf(s, m, 0.45f);
    s.Fill(m, Paint::Linear({0, tl.y + side * 0.2f}, Color::Hex(0xFFE38A), {0, tl.y + side * 0.9f}, Color::Hex(0xC98A1B)));
    return s.ToImage();
}

Platform::ImagePtr PageDot(int size, bool active) {
    size = std::max(size, 6);
    Surface s(size, size);
    const float c = size / 2.0f;
    if (!active) {
        s.Fill(Rasterize(Path().Circle({c, c}, size * 0.28f), size, size), Paint::Solid(Color::Hex(0x000000, 0.35f)));
        Path ring = Path().Circle({c, c}, size * 0.28f);
        // The hole joins the outer circle in one path to leave a ring at least one pixel thick. At
        // the smallest size, 6, the hole's radius is still 1.68 - 1 = 0.68.
        ring.Circle({c, c}, size * 0.28f - std::max(1.0f, size * 0.06f), true);
        s.Fill(Rasterize(ring, size, size), Paint::Solid(Color::Hex(0xFFFFFF, 0.45f)));
        return s.ToImage();
    }
    // The glow's circle touches the picture's edges and its colour has faded to zero alpha there,
    // so no cut edge shows.
    s.Fill(Rasterize(Path().Circle({c, c}, size * 0.5f), size, size), Paint::Radial({c, c}, size * 0.5f, Color::Hex(0xFFE680, 0.7f), Color::Hex(0xFFE680, 0)));
    s.Fill(Rasterize(Path().Circle({c, c}, size * 0.33f), size, size),
           Paint::Radial({c - size * 0.08f, c - size * 0.1f}, size * 0.4f, Color::Hex(0xFFFFFF), Color::Hex(0xFFC940)));
    return s.ToImage();
}

Platform::ImagePtr ResultStar(int size, bool filled) {
    size = std::max(size, 16);
    Surface s(size, size);
    const Vec2 c{size / 2.0f, size * 0.52f};
    if (filled) {
        s.Fill(Rasterize(Path().Circle(c, size * 0.5f), size, size),
               Paint::Radial(c, size * 0.5f, Color::Hex(0xFFF3B0, 0.85f), Color::Hex(0xFFC400, 0)));
        // Faint rays in the glow.
        Path rays;
        // Twelve thin triangles fan out from the centre, 30 degrees apart and starting at 15. Each
        // spans 0.18 radians, about 10 degrees, so gaps of about 20 degrees stay between them.
        for (int k = 0; k < 12; ++k) {
            const float a = k * PI / 6 + PI / 12, w = 0.09f;
            rays.Polygon({c, {c.x + std::cos(a - w) * size * 0.5f, c.y + std::sin(a - w) * size * 0.5f},
                          {c.x + std::cos(a + w) * size * 0.5f, c.y + std::sin(a + w) * size * 0.5f}});
        }
        s.Fill(Rasterize(rays, size, size), Paint::Radial(c, size * 0.5f, Color::Hex(0xFFFFFF, 0.5f), Color::Hex(0xFFFFFF, 0)));
    }
    // The star goes last, over glow and rays. An unfilled one skips both, so nothing is painted
    // behind it here.
    DrawStar(s, c, size * 0.4f, filled);
    return s.ToImage();
}

Platform::ImagePtr BestTimesPlate(int width, int height) {
    width = std::max(width, 32);
    height = std::max(height, 24);
    Surface s(width, height);
    // BestTimesLayout computes the same pad; the two must change together or the rows drift off
    // the bed.
    const float pad = std::max(2.0f, height * 0.02f);
    const Vec2 tl{pad, pad}, size{width - 2 * pad, height - 2 * pad};
    const float radius = std::min(size.x, size.y) * 0.08f;
    // A bed pressed into the panel: a rim lit from below and a shadow along the inside top.
    s.Fill(Rasterize(Path().RoundedRect(tl, size, radius), width, height), Paint::Solid(Color::Hex(0xFFFFFF, 0.7f)));
    // The bed stops one pad short of the light plate under it, and the strip left uncovered is the
    // lit lower rim.
    const Path bed = Path().RoundedRect(tl, {size.x, size.y - pad}, radius);
    s.Fill(Rasterize(bed, width, height), Paint::Linear(tl, Color::Hex(0xD9C49A), {tl.x, tl.y + size.y}, Color::Hex(0xEADBB9)));
    s.Fill(Rasterize(bed, width, height),
           Paint::Linear(tl, Color::Hex(0x5A3C10, 0.3f), {tl.x, tl.y + pad * 4}, Color::Hex(0x5A3C10, 0)));
    const BestTimesSpots spots = BestTimesLayout(width, height);
    for (int i = 1; i < 3; ++i) {
        // The divider lies midway between two row centres, turned from y up back to pixels. At
        // height 200 rows 0 and 1 have centres at 64.67 and 2, which puts the line at 100 - 33.33
        // = 66.67.
        const float y = height / 2.0f - (spots.rowY[i - 1] + spots.rowY[i]) / 2;
        const float w = std::max(1.0f, height * 0.008f);
        s.Fill(Rasterize(Path().Line({tl.x + size.x * 0.05f, y}, {tl.x + size.x * 0.95f, y}, w), width, height),
               Paint::Solid(Color::Hex(0x7A5A20, 0.25f)));
        // A light line directly under the dark one makes the divider look like a groove.
        s.Fill(Rasterize(Path().Line({tl.x + size.x * 0.05f, y + w}, {tl.x + size.x * 0.95f, y + w}, w), width, height),
               Paint::Solid(Color::Hex(0xFFFFFF, 0.5f)));
    }
    const Color light[3] = {Color::Hex(0xFFD34A), Color::Hex(0xDDE3EA), Color::Hex(0xE09A5C)};
    const Color dark[3] = {Color::Hex(0xB87A0C), Color::Hex(0x7D8894), Color::Hex(0x8C4A1C)};
    for (int i = 0; i < 3; ++i)
        DrawMedal(s, {width / 2.0f + spots.medalX, height / 2.0f - spots.rowY[i]}, spots.rowHeight * 0.3f, light[i], dark[i]);
    return s.ToImage();
}

BestTimesSpots BestTimesLayout(int width, int height) {
    width = std::max(width, 32);
    height = std::max(height, 24);
    BestTimesSpots spots{};
    const float pad = std::max(2.0f, height * 0.02f);
    // Three pads come off the height: one above the rows, one for the bed's lower rim and one
    // below the plate. At height 200 the pad is 4 and a row 62.67, so the rows run from 4 to 192,
    // exactly the bed.
    spots.rowHeight = (height - 3 * pad) / 3;
    for (int i = 0; i < 3; ++i) spots.rowY[i] = height / 2.0f - (pad + spots.rowHeight * (i + 0.5f));
    // The medal's radius is 0.3 of a row, so its centre at 0.55 of a row or more keeps at least a
    // quarter row free on its left. Text starts half a row after the centre, 0.2 of a row past the
    // medal's edge.
    spots.medalX = -width / 2.0f + pad + std::max(spots.rowHeight * 0.55f, width * 0.08f);
    spots.textLeft = spots.medalX + spots.rowHeight * 0.5f;
    return spots;
}

Platform::ImagePtr SoundSwitch(int width, int height, bool on) {
    width = std::max(width, 24);
    height = std::max(height, 12);
    Surface s(width, height);
    const PillShape p(width, height);
    const Path pill = Path().RoundedRect(p.tl, p.size, p.radius);
    s.Fill(SoftRoundedRect({p.tl.x, p.tl.y + p.pad * 0.8f}, p.size, p.radius, p.pad * 0.7f, width, height), Paint::Solid(SHADOW));
    const Color base = on ? Color::Hex(0x3FB24A) : Color::Hex(0x7C8794);
    // Darker at the top and lighter at the bottom, the reverse of a raised face, so the pill looks
    // hollow and the knob stands out from it.
    s.Fill(Rasterize(pill, width, height), Paint::Linear(p.tl, Shade(base, -0.25f), {p.tl.x, p.tl.y + p.size.y}, Shade(base, 0.15f)));
    DrawRim(s, p.tl, p.size, p.radius, Color::Hex(0x000000, 0.2f));
    // The knob, raised, with the speaker drawn in the switch's own colour.
    const float kr = p.radius * 0.84f;
    // The knob shares its centre with the round end it rests in, so the gap around it is even. A
    // switch of 100 by 50 has a pill from x = 4 to 96 with radius 21, which puts the centre at 75
    // when on and 25 when off.
    const Vec2 kc{on ? p.tl.x + p.size.x - p.radius : p.tl.x + p.radius, p.tl.y + p.radius};
    const Mask knob = Rasterize(Path().Circle(kc, kr), width, height);
    s.Fill(Blur(knob, std::max(1, static_cast<int>(kr * 0.15f))).Shifted(0, std::max(1, static_cast<int>(kr * 0.1f))), Paint::Solid(SHADOW));
    s.Fill(knob, Paint::Linear({kc.x, kc.y - kr}, Color::Hex(0xFFFFFF), {kc.x, kc.y + kr}, Color::Hex(0xDCE1E6)));
    // Half the diagonal of a square with this side is about 0.99 of the knob's radius, so the
    // icon's box just fits inside the knob.
    const float side = kr * 1.4f;
    s.Fill(Rasterize(IconShape(on ? Icon::SoundOn : Icon::SoundOff, side, {kc.x - side / 2, kc.y - side / 2}), width, height),
           Paint::Solid(Shade(base, -0.15f)));
    // The word side: a light mark on the free half, I for on and O for off, as phone switches show.
    const float free = on ? p.tl.x + p.radius * 1.1f : p.tl.x + p.size.x - p.radius * 1.1f;
    // The mark sits 1.1 radii in from the end opposite the knob. For the 100 by 50 switch that is
    // x = 27.1 when on and 72.9 when off, clear of the knob in both states.
    const float mark = p.size.y * 0.32f;
    const Color ink = Color::Hex(0xFFFFFF, 0.85f);
    if (on)
        s.Fill(Rasterize(Path().Line({free, kc.y - mark / 2}, {free, kc.y + mark / 2}, std::max(1.5f, mark * 0.2f)), width, height), Paint::Solid(ink));
    else
        s.Fill(Rasterize(Path().ArcBand({free, kc.y}, mark * 0.38f, mark * 0.55f, 0, 2 * PI), width, height), Paint::Solid(ink));
    return s.ToImage();
}

// Rounded to whole pixels so that the pictures around a card have whole sizes and the card's edges
// fall on pixel borders. A metrics width of 120 gives 12, and very small cards still get 4.
int CardFrameMargin(int cardWidth) { return std::max(4, static_cast<int>(std::lround(CardMetrics(cardWidth).w * 0.1f))); }

Platform::ImagePtr CardBackFrame(int cardWidth) {
    const CardMetrics m(cardWidth);
    const float mg = static_cast<float>(CardFrameMargin(cardWidth));
    const int w = m.w + 2 * static_cast<int>(mg), h = m.h + 2 * static_cast<int>(mg);
    Surface s(w, h);
    const float pad = mg * 0.2f;
    const Vec2 tl{pad, pad * 0.6f}, size{w - 2 * pad, h - 2 * pad};
    // The frame's sides lie mg - pad outside the card, so the radius grows by the same amount and
    // the corners stay parallel to the card's.
    const float radius = m.radius + mg - pad;
    s.Fill(SoftRoundedRect({tl.x, tl.y + pad * 0.8f}, size, radius, pad, w, h), Paint::Solid(SHADOW));
    s.Fill(Rasterize(Path().RoundedRect(tl, size, radius), w, h),
           Paint::Linear(tl, Color::Hex(0xF6D27A), {tl.x, tl.y + size.y}, Color::Hex(0xA8721E)));
    // The gradient runs from dark to light, against the outer gold, so this inner band looks
    // bevelled. Here and for the bed the radius shrinks by the inset, which keeps the widths even
    // around the corners.
    const float band = mg * 0.3f;
    s.Fill(Rasterize(Path().RoundedRect({tl.x + band, tl.y + band}, {size.x - 2 * band, size.y - 2 * band}, radius - band), w, h),
           Paint::Linear(tl, Color::Hex(0xB07A24), {tl.x, tl.y + size.y}, Color::Hex(0xFFE8A6)));
    // At the sides the bed reaches 0.25 mg beyond the card, since 0.2 goes to the pad and 0.55 to
    // the gold. With a margin of 12 that shows 3 pixels of dark between card and gold.
    const float bed = mg * 0.55f;
    s.Fill(Rasterize(Path().RoundedRect({tl.x + bed, tl.y + bed}, {size.x - 2 * bed, size.y - 2 * bed}, radius - bed), w, h),
           Paint::Linear(tl, Color::Hex(0x0B2A1A), {tl.x, tl.y + size.y}, Color::Hex(0x184A30)));
    return s.ToImage();
}

Platform::ImagePtr CardBackSelection(int cardWidth) {
    const CardMetrics m(cardWidth);
    const float mg = static_cast<float>(CardFrameMargin(cardWidth));
    const int w = m.w + 2 * static_cast<int>(mg), h = m.h + 2 * static_cast<int>(mg);
    Surface s(w, h);
    const Vec2 cardTl{mg, mg}, cardSize{static_cast<float>(m.w), static_cast<float>(m.h)};
    // The glow has strength 0.7 up to this distance from the card and fades to zero at the margin,
    // where the picture ends. With a margin of 12 the ring is 3.84 wide and the glow is down to
    // 0.35 at distance 7.92.
    const float ring = mg * 0.32f;
    // A soft glow outside the ring, then the solid gold ring hugging the card.
    s.Fill(RoundedRectField(cardTl, cardSize, m.radius, mg, w, h,
                            [ring, mg](float d) { return d <= 0 ? 0.0f : std::clamp(1 - (d - ring) / (mg - ring), 0.0f, 1.0f) * 0.7f; }),
           Paint::Solid(Color::Hex(0xFFE066)));
    // Two ramps, each one pixel wide, soften the ring's edges: strength is half at the card's
    // edge, full from 0.5 to ring - 0.5 and gone at ring + 0.5. The field's reach of ring + 1
    // covers all of that.
    s.Fill(RoundedRectField(cardTl, cardSize, m.radius, ring + 1, w, h,
                            [ring](float d) { return std::clamp(0.5f + d, 0.0f, 1.0f) * std::clamp(ring + 0.5f - d, 0.0f, 1.0f); }),
           Paint::Linear(cardTl, Color::Hex(0xFFF2B0), {cardTl.x, cardTl.y + cardSize.y}, Color::Hex(0xF0A81E)));
    // The tick badge on the upper right corner.
    const float r = m.w * 0.17f;
    // The centre lies 0.45 r inside the card's corner, so the badge sticks out by 0.55 r. That is
    // 0.0935 of the card's width, just under the tenth the margin has before rounding; a larger
    // badge would be cut off.
    const Vec2 c{w - mg - r * 0.45f, mg + r * 0.45f};
    const Mask disc = Rasterize(Path().Circle(c, r), w, h);
    s.Fill(Blur(disc, std::max(1, static_cast<int>(r * 0.2f))).Shifted(0, std::max(1, static_cast<int>(r * 0.12f))), Paint::Solid(SHADOW));
    s.Fill(disc, Paint::Solid(WHITE));
    s.Fill(Rasterize(Path().Circle(c, r * 0.84f), w, h), Paint::Linear({c.x, c.y - r}, Color::Hex(0x6EDB74), {c.x, c.y + r}, Color::Hex(0x23913A)));
    const Grid at{r * 2};
    // The two strokes share the point (0.45, 0.67), where their round ends form a smooth corner.
    // The tick is laid out in the badge's own square and moved into place afterwards.
    const Path tick = Path().Line(at(0.3f, 0.52f), at(0.45f, 0.67f), at(0.11f)).Line(at(0.45f, 0.67f), at(0.72f, 0.35f), at(0.11f));
    s.Fill(Rasterize(Moved(tick, {c.x - r, c.y - r}), w, h), Paint::Solid(WHITE));
    return s.ToImage();
}

Platform::ImagePtr LoadingTrack(int width, int height) {
    width = std::max(width, 16);
    height = std::max(height, 8);
    Surface s(width, height);
    const PillShape p(width, height);
    s.Fill(SoftRoundedRect({p.tl.x, p.tl.y + p.pad * 0.6f}, p.size, p.radius, p.pad * 0.6f, width, height), Paint::Solid(Color::Hex(0, 0.3f)));
    s.Fill(Rasterize(Path().RoundedRect(p.tl, p.size, p.radius), width, height), Paint::Solid(Color::Hex(0xFFFFFF, 0.55f)));
    // LoadingFill starts from this same rim thickness, so a change here has to be made there as
    // well.
    const float rim = std::max(1.0f, p.size.y * 0.09f);
    const Vec2 itl{p.tl.x + rim, p.tl.y + rim}, isize{p.size.x - 2 * rim, p.size.y - 2 * rim};
    s.Fill(Rasterize(Path().RoundedRect(itl, isize, p.radius - rim), width, height),
           Paint::Linear(itl, Color::Hex(0x061A10, 0.92f), {itl.x, itl.y + isize.y}, Color::Hex(0x1E4A33, 0.9f)));
    return s.ToImage();
}

Platform::ImagePtr LoadingFill(int width, int height) {
    width = std::max(width, 16);
    height = std::max(height, 8);
    Surface s(width, height);
    const PillShape p(width, height);
    // The first term is the track's rim and the second a gap where the dark track stays visible
    // around the fill. At height 50 the pill is 42 tall, so the rim is 3.78, the gap 2.52 and the
    // fill starts 6.3 inside the pill.
    const float rim = std::max(1.0f, p.size.y * 0.09f) + std::max(1.0f, p.size.y * 0.06f);
    const Vec2 tl{p.tl.x + rim, p.tl.y + rim}, size{p.size.x - 2 * rim, p.size.y - 2 * rim};
    const float radius = p.radius - rim;
    const Mask bar = Rasterize(Path().RoundedRect(tl, size, radius), width, height);
    s.Fill(bar, Paint::Linear(tl, Color::Hex(0xFFE27A), {tl.x, tl.y + size.y}, Color::Hex(0xF08A00)));
    // Slanted lighter stripes, as on a progress bar that moves.
    const float period = size.y * 1.6f;
    // Adding y to x slants the stripes by 45 degrees. The fraction of f tells where a pixel lies
    // within its period: the first half gets white at 0.16, the second nothing. A fill 29.4 tall
    // has a period of 47.04, so a stripe is 23.52 wide along x.
    s.FillWith(bar, [&](float x, float y) {
        const float f = (x + (y - tl.y)) / period;
        const float band = f - std::floor(f) < 0.5f ? 1.0f : 0.0f;
        return Color::Hex(0xFFFFFF, 0.16f * band);
    });
    DrawGloss(s, tl, size, radius, 0.5f);
    return s.ToImage();
}

// Both helpers use Ribbon's own lower bound of 8 for the height, so a title placed with them stays
// on the band in tiny pictures too.
float RibbonBand(int height) { return std::max(8, height) * 0.72f; }
float RibbonRise(int height) { return std::max(8, height) * 0.14f; }

Platform::ImagePtr Ribbon(int width, int height) {
    width = std::max(width, 32);
    height = std::max(height, 8);
    Surface s(width, height);
    // The shares of 0.72 and 0.14 put the band's top at the picture's upper edge: for height 100
    // it is 50 - 14 - 36 = 0. The remaining 28 are the drop by which the tails hang lower.
    const float band = RibbonBand(height), top = height / 2.0f - RibbonRise(height) - band / 2;
    const float tail = width * 0.14f, drop = height - band - top;
    const float x0 = tail * 0.75f, x1 = width - tail * 0.75f;
    const Color red = Color::Hex(0xD93A3F), deep = Color::Hex(0x8E1A22);
    // Tails behind the band, notched at their outer ends, and the dark folds that join them to it.
    const float ty = top + drop, tb = top + drop + band * 0.8f;
    Path tails;
    // For a width of 400 a tail is 56 and the band starts at x = 42. The left tail runs on to
    // 75.6, hidden behind the band, and its outer edge is notched in to 19.6.
    tails.Polygon({{0, ty}, {x0 + tail * 0.6f, ty}, {x0 + tail * 0.6f, tb}, {0, tb}, {tail * 0.35f, (ty + tb) / 2}});
    tails.Polygon({{static_cast<float>(width), ty}, {x1 - tail * 0.6f, ty}, {x1 - tail * 0.6f, tb}, {static_cast<float>(width), tb},
                   {width - tail * 0.35f, (ty + tb) / 2}});
    const Mask tailMask = Rasterize(tails, width, height);
    s.Fill(Blur(tailMask, std::max(1, height / 20)).Shifted(0, std::max(1, height / 24)), Paint::Solid(SHADOW));
    s.Fill(tailMask, Paint::Linear({0, ty}, Shade(red, -0.25f), {0, tb}, Shade(red, -0.45f)));
    Path folds;
    // Each fold is a triangle hanging from the band's lower edge, from the band's end to the
    // tail's hidden inner end. It has to follow the tails and precede the band's shadow to look
    // tucked between them.
    folds.Polygon({{x0, top + band}, {x0 + tail * 0.6f, top + band}, {x0 + tail * 0.6f, tb}});
    folds.Polygon({{x1, top + band}, {x1 - tail * 0.6f, top + band}, {x1 - tail * 0.6f, tb}});
    s.Fill(Rasterize(folds, width, height), Paint::Solid(deep));
    const Path body = Path().RoundedRect({x0, top}, {x1 - x0, band}, band * 0.08f);
    const Mask bodyMask = Rasterize(body, width, height);
    // Drawn after tails and folds so that the band's shadow falls on them. The integer divisions
    // give 0 for small heights, hence the lower bound of one.
    s.Fill(Blur(bodyMask, std::max(1, height / 16)).Shifted(0, std::max(1, height / 20)), Paint::Solid(SHADOW));
    s.Fill(bodyMask, Paint::Linear({0, top}, Shade(red, 0.18f), {0, top + band}, Shade(red, -0.22f)));
    // Fine gold lines along the band's edges and a gloss on its upper half.
    const float line = std::max(1.0f, band * 0.045f), in = band * 0.1f;
    for (const float y : {top + in, top + band - in})
        s.Fill(Rasterize(Path().Line({x0 + in, y}, {x1 - in, y}, line), width, height), Paint::Solid(Color::Hex(0xFFD66B, 0.9f)));
    s.Fill(Rasterize(Path().RoundedRect({x0 + in, top + line}, {x1 - x0 - 2 * in, band * 0.36f}, band * 0.06f), width, height),
           Paint::Linear({0, top}, Color::Hex(0xFFFFFF, 0.3f), {0, top + band * 0.4f}, Color::Hex(0xFFFFFF, 0.02f)));
    return s.ToImage();
}

}  // namespace Art
