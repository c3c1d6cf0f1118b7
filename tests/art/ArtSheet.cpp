/*
 * Composes pictures for looking at the art: a sheet of the table pieces, a sheet of the screen
 * pieces, a sample table, mock screens and enlarged cut-outs. All the drawing ends in Blit, which
 * blends one picture onto another in software and clips at the edges, so later pieces cover
 * earlier ones and the order of calls is the stacking order. The mock screens go through Mock,
 * which carries the art, the text rasterizer, the target image and the scale from design pixels to
 * real ones. The Draw functions paint on that shared target, and ComposeMockScreen prepares it and
 * picks which of them runs.
 */
#include "ArtSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ScreenArt.h"
#include "art/TableArt.h"
#include "platform/sdl/SdlPng.h"

namespace ArtTests {

namespace {

// A sliced or banded picture put together, as the screens show it.
template <class Pieces>
Platform::ImagePtr Whole(const Pieces& picture) { return std::make_shared<const Platform::Image>(picture.Whole()); }

// The set holds its felt small, for stretching; the sheets show it at the size it is seen at.
Platform::ImagePtr ShownSizeFelt(const Art::ArtSet& art) {
    // Makes the felt anew at full size on each call, so callers that tile it keep the result
    // instead of asking again for every tile.
    return Art::Felt(static_cast<int>(art.feltSize.x), static_cast<int>(art.feltSize.y));
}

// Straight-alpha source-over of `src` onto `dst` at (x, y).
void Blit(Platform::Image& dst, const Platform::Image& src, int x0, int y0, float opacity = 1) {
    // Pixels are ARGB with colour not multiplied by alpha, so the blended colour is divided by the
    // resulting alpha. White at alpha 128 over opaque black gives sa = 0.502 and oa = 1, and each
    // channel becomes 255 * 0.502 + 0.5, cut to 128.
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            const int dx = x0 + x, dy = y0 + y;
            // Callers count on this clipping: felt tiles run past the sheet's far edges, and a
            // glow or shadow margin can make the start negative.
            if (dx < 0 || dy < 0 || dx >= dst.Width() || dy >= dst.Height()) continue;
            const uint32_t s = src.At(x, y), d = dst.At(dx, dy);
            const float sa = (s >> 24) / 255.0f * opacity, da = (d >> 24) / 255.0f;
            const float oa = sa + da * (1 - sa);
            // Two fully transparent pixels give no alpha to divide by, so the target pixel stays
            // as it was.
            if (oa <= 0) continue;
            uint32_t out = static_cast<uint32_t>(oa * 255 + 0.5f) << 24;
            for (int shift : {16, 8, 0}) {
                const float sc = (s >> shift & 0xFF), dc = (d >> shift & 0xFF);
                out |= static_cast<uint32_t>((sc * sa + dc * da * (1 - sa)) / oa + 0.5f) << shift;
            }
            dst.At(dx, dy) = out;
        }
}

Platform::Image Copy(const Platform::Image& src) {
    Platform::Image img(src.Width(), src.Height());
    // Copies all rows in one run, which relies on the pixels being stored row after row without
    // padding. The copy can be painted on without changing the source.
    std::copy_n(src.Pixels(), src.Width() * src.Height(), img.Pixels());
    return img;
}

}  // namespace

// Four consecutive codes fill a column, and 13 columns hold the pack. With cards 100 by 140 the
// gap is 12, and code 37 falls in column 9, row 1, at x = 12 + 9 * 112 = 1020 and y = 12 + 152 =
// 164. ComposeSheet places the faces through this function, so a caller can find a face on the
// finished sheet.
Platform::Vec2 SheetFacePosition(const Art::ArtSet& art, int code) {
    const int w = art.cards.faces[0]->Width(), h = art.cards.faces[0]->Height();
    const int gap = w / 8;
    return {static_cast<float>(gap + (code / 4) * (w + gap)), static_cast<float>(gap + (code % 4) * (h + gap))};
}

Platform::Image ComposeSheet(const Art::ArtSet& art) {
    const auto& cards = art.cards;
    const int w = cards.faces[0]->Width(), h = cards.faces[0]->Height(), gap = w / 8;
    // Five card rows each bring their own gap. The other four gaps lie above the first row, below
    // the icons, below the buttons and below the popup. A new row needs its height added here, or
    // Blit cuts off the bottom.
    const int height = 5 * (h + gap) + art.icons[0]->Height() + art.buttons[0].Height() + art.popup.Height() + 4 * gap;
    Platform::Image sheet(13 * (w + gap) + gap, height, 0xFF000000);
    const auto felt = ShownSizeFelt(art);
    // The sheet need not match the felt's size, so the felt is repeated until both directions are
    // covered.
    for (int fy = 0; fy < sheet.Height(); fy += felt->Height())
        for (int fx = 0; fx < sheet.Width(); fx += felt->Width()) Blit(sheet, *felt, fx, fy);
    for (int code = 0; code < 52; ++code) {
        const Platform::Vec2 p = SheetFacePosition(art, code);
        Blit(sheet, *cards.faces[code], static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The four rows of faces come first, so the backs and the empty places start in the fifth.
    int x = gap, y = gap + 4 * (h + gap);
    for (const auto& back : cards.backs) {
        Blit(sheet, *back, x, y);
        x += w + gap;
    }
    for (const auto& piece : {cards.slot, cards.foundationSlot, cards.emptyStock}) {
        Blit(sheet, *piece, x, y);
        x += w + gap;
    }
    // The glow starts one margin up and left of the card so that it shows all round it, and it
    // goes down first so that the face covers its middle.
    Blit(sheet, *cards.hintGlow, x - cards.glowMargin, y - cards.glowMargin);
    Blit(sheet, *cards.faces[51], x, y);
    x = gap;
    y += h + gap;
    for (const auto& icon : art.icons) {
        Blit(sheet, *icon, x, y);
        x += icon->Width() + gap;
    }
    x = gap;
    y += art.icons[0]->Height() + gap;
    for (const auto& button : art.buttons) {
        Blit(sheet, button.Whole(), x, y);
        x += button.Width() + gap;
    }
    Blit(sheet, art.popup.Whole(), gap, y + art.buttons[0].Height() + gap);
    return sheet;
}

// Lays out a made-up game in progress. The positions are worked out here from the card size and
// are not taken from the game's own layout.
Platform::Image ComposeTable(const Art::ArtSet& art) {
    const auto& cards = art.cards;
    Platform::Image table = Copy(*ShownSizeFelt(art));
    const int w = cards.faces[0]->Width(), h = cards.faces[0]->Height();
    // Seven cards leave eight equal gaps. On a 1080 screen with cards 135 wide that is (1080 -
    // 945) / 8 = 16, rounded down, and the pixels left over end up at the right edge.
    const int pad = (table.Width() - 7 * w) / 8;
    auto column = [&](int c) { return pad + c * (w + pad); };
    const int top = h / 2;
    for (int f = 0; f < 4; ++f) Blit(table, *(f == 0 ? cards.faces[0] : cards.foundationSlot), column(f), top);
    // Three face-up cards overlap, each a third of a card further right, and the last one drawn
    // lies on top in full.
    Blit(table, *cards.faces[20], column(4) - 2 * w / 3, top);
    Blit(table, *cards.faces[37], column(4) - w / 3, top);
    Blit(table, *cards.faces[45], column(4), top);
    Blit(table, *cards.backs[0], column(6), top);
    Blit(table, *cards.hintGlow, column(6) - cards.glowMargin, top - cards.glowMargin);
    const int rowY = top + h * 6 / 5;
    const int step = static_cast<int>(h / 3.5f);
    // Counts down only when a face-up card is drawn. Multiplying by 7 modulo 52 scatters the faces
    // (51 gives 45, 50 gives 38), and since 7 and 52 share no factor, the 34 face-up cards in the
    // columns are all different.
    int code = 51;
    for (int c = 0; c < 7; ++c) {
        // Column c holds c + 4 cards with c - 1 of them face down, and the first column has none
        // down. The last column therefore has ten cards, five of them down.
        const int down = c == 0 ? 0 : c - 1;
        for (int k = 0; k <= c + 3; ++k) {
            const bool faceDown = k < down;
            const auto& img = faceDown ? cards.backs[c % cards.backs.size()] : cards.faces[(code-- * 7) % 52];
            // Only the last card of the third column is hinted. The glow goes under that card's
            // shadow and face but over the cards above it.
            if (k == c + 3 && c == 2) Blit(table, *cards.hintGlow, column(c) - cards.glowMargin, rowY + k * step - cards.glowMargin);
            const int m = cards.shadowMargin;
            // Each card's shadow is drawn just before the card, so it falls on the card it
            // overlaps and not on its own face.
            Blit(table, *cards.shadow, column(c) - m, rowY + k * step - m);
            Blit(table, *img, column(c), rowY + k * step);
        }
    }
    // The longest column ends at 9 * step + h below rowY, so these two pieces start two steps
    // clear of it.
    Blit(table, *cards.slot, column(6), rowY + 11 * step + h);
    Blit(table, *cards.emptyStock, column(5), rowY + 11 * step + h, 0.2f);
    return table;
}

// Repeats each source pixel as a factor by factor block without smoothing, so single pixels can be
// judged. With factor 4, output columns 0 to 3 all show source column x0. A region that reaches
// past the picture repeats its edge pixels.
Platform::Image Zoom(const Platform::Image& image, int x0, int y0, int w, int h, int factor) {
    Platform::Image out(w * factor, h * factor);
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            const int sx = std::clamp(x0 + x / factor, 0, image.Width() - 1);
            const int sy = std::clamp(y0 + y / factor, 0, image.Height() - 1);
            // Alpha is forced to full, so a transparent pixel shows whatever colour is stored in
            // it.
            out.At(x, y) = image.At(sx, sy) | 0xFF000000u;
        }
    return out;
}

bool SavePng(const Platform::Image& image, const std::string& path) {
    std::string error;
    return Platform::Sdl::SavePng(image, path, error);
}

}  // namespace ArtTests

namespace ArtTests {

namespace {

using Art::Icon;

// Rounds the corner to the nearest pixel: a picture 101 wide centred on 200 starts at 149.5, which
// becomes 150.
void BlitCentred(Platform::Image& dst, const Platform::ImagePtr& src, float cx, float cy, float opacity = 1) {
    Blit(dst, *src, static_cast<int>(std::lround(cx - src->Width() / 2.0f)), static_cast<int>(std::lround(cy - src->Height() / 2.0f)), opacity);
}

// Darkens the whole picture by a colour's share, as the backdrop behind a popup does.
void Dim(Platform::Image& img, Platform::Color c) {
    // Turns a channel from the 0 to 1 range into a byte. The clamp keeps an out-of-range value
    // from spilling into the neighbouring channel when the four are packed.
    const auto ch = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    Platform::Image layer(img.Width(), img.Height(), ch(c.a) << 24 | ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b));
    Blit(img, layer, 0, 0);
}

// The same picture with every pixel's colour multiplied by `tint`.
Platform::Image Tinted(const Platform::Image& src, Platform::Color tint) {
    Platform::Image out(src.Width(), src.Height());
    for (int y = 0; y < src.Height(); ++y)
        for (int x = 0; x < src.Width(); ++x) {
            const uint32_t p = src.At(x, y);
            // Alpha is scaled along with the colour. A black tint at part alpha therefore turns
            // any text into a faint dark shape, which is how Label makes its shadow.
            const auto ch = [](uint32_t v, float k) { return static_cast<uint32_t>(std::clamp(v * k, 0.0f, 255.0f)); };
            out.At(x, y) = ch(p >> 24, tint.a) << 24 | ch(p >> 16 & 0xFF, tint.r) << 16 | ch(p >> 8 & 0xFF, tint.g) << 8 | ch(p & 0xFF, tint.b);
        }
    return out;
}

// Holds references only, so the art, the rasterizer and the image must outlive it. Positions
// passed to its methods are real pixels marking a centre, while text sizes are design pixels.
struct Mock {
    const Art::ArtSet& art;
    Platform::TextRasterizer& text;
    Platform::Image& img;
    float u;  // pixels per design pixel
    float Px(float design) const { return design * u; }

    void Label(const std::string& s, float design, float cx, float cy, Platform::Color color, bool bold = true) {
        // The size is scaled here, so callers pass it unscaled. Six pixels is the floor, which
        // keeps text from vanishing on a very small picture.
        const Platform::ImagePtr t = text.Render(s, std::max(6, static_cast<int>(Px(design))), bold);
        // When the rasterizer gives no picture, the label is left out and the rest of the screen
        // is still drawn.
        if (!t) return;
        const Platform::Image shadow = Tinted(*t, Platform::Color::Hex(0, 0.35f));
        // The shadow lies two design pixels lower and goes first, so the text covers all but its
        // lower edge.
        Blit(img, shadow, static_cast<int>(cx - t->Width() / 2.0f), static_cast<int>(cy - t->Height() / 2.0f + Px(2)));
        Blit(img, Tinted(*t, color), static_cast<int>(cx - t->Width() / 2.0f), static_cast<int>(cy - t->Height() / 2.0f));
    }
    void Picture(const Platform::ImagePtr& p, float cx, float cy, float opacity = 1) { BlitCentred(img, p, cx, cy, opacity); }
    // Without a caption the set's own button is used with the icon in its middle. With one, a
    // background 270 design pixels wide is made at the set's button height, since the set's
    // picture has its own fixed width.
    void Button(Art::ButtonStyle style, Icon icon, const std::string& caption, float cx, float cy) {
        const Platform::ImagePtr b = caption.empty() ? Whole(art.buttons[static_cast<int>(style)])
                                                     : Art::ButtonBackground(static_cast<int>(Px(270)), art.buttons[0].Height(), style);
        Picture(b, cx, cy);
        const float lift = Px(4);
        if (caption.empty()) {
            Picture(art.icons[static_cast<int>(icon)], cx, cy - lift);
            return;
        }
        // The icon moves left by 30% of the width and the caption right by 10%, so the two share
        // the button. On one 364 wide that is about 109 and 36 pixels.
        Picture(art.icons[static_cast<int>(icon)], cx - b->Width() * 0.3f, cy - lift);
        Label(caption, 34, cx + b->Width() * 0.1f, cy - lift, Platform::Color::Hex(0xFFFFFF));
    }
    void Round(Art::ButtonStyle style, Icon icon, float cx, float cy) {
        const auto& b = art.buttons[static_cast<int>(style)];
        // Height serves as width too, which gives a square button as tall as the set's others.
        const Platform::ImagePtr square = Art::ButtonBackground(b.Height(), b.Height(), style);
        Picture(square, cx, cy);
        Picture(art.icons[static_cast<int>(icon)], cx, cy - Px(4));
    }
    // Dims everything drawn so far, so it has to come after the screen behind and before the
    // popup.
    void Backdrop() { Dim(img, Art::POPUP_BACKDROP); }
};

// Heights on the screen are shares of h, while distances between neighbouring buttons are design
// pixels, so the groups keep their spacing on taller screens.
void DrawHome(Mock& m) {
    const float w = m.img.Width(), h = m.img.Height();
    m.Picture(m.art.screens.title, w / 2, h * 0.25f);
    m.Button(Art::ButtonStyle::Orange, Icon::Arcade, "Arcade", w / 2, h * 0.5f);
    m.Button(Art::ButtonStyle::Green, Icon::Classic, "Classic", w / 2, h * 0.5f + m.Px(120));
    m.Round(Art::ButtonStyle::Blue, Icon::Settings, w / 2 - m.Px(90), h * 0.5f + m.Px(260));
    m.Round(Art::ButtonStyle::Red, Icon::Rate, w / 2 + m.Px(90), h * 0.5f + m.Px(260));
}

void DrawLevelMap(Mock& m) {
    const float w = m.img.Width(), h = m.img.Height();
    const auto& sc = m.art.screens;
    m.Round(Art::ButtonStyle::Blue, Icon::Back, m.Px(70), m.Px(70));
    m.Round(Art::ButtonStyle::Red, Icon::Like, w - m.Px(70), m.Px(70));
    m.Label("Map 1", 48, w / 2, m.Px(70), Platform::Color::Hex(0xFFFFFF));
    const int tile = sc.levelTile->Width();
    const Art::LevelTileSpots spots = Art::LevelTileLayout(tile);
    for (int i = 0; i < 10; ++i) {
        // Two rows of five around the middle: i % 5 - 2 runs from -2 to 2, and i / 5 picks the
        // row. Tile 8, with i = 7, is in the centre of the second row.
        const float cx = w / 2 + (i % 5 - 2) * (tile + m.Px(14)), cy = h * 0.35f + (i / 5) * (tile + m.Px(30));
        m.Picture(sc.levelTile, cx, cy);
        // The layout gives the number's height in real pixels. Dividing by m.u undoes the scaling
        // Label applies. The layout's offsets count upwards and the picture's rows count
        // downwards, so y is subtracted here and for the stars.
        m.Label(std::to_string(i + 1), spots.numberHeight / m.u / 0.73f, cx + spots.number.x, cy - spots.number.y, Platform::Color::Hex(0xFFFFFF));
        // The first four tiles get 3, 2, 1 and 3 stars. The fifth is open with none, and the lock
        // is drawn over the five after it.
        const int stars = i < 4 ? 3 - i % 3 : 0;
        for (int k = 0; k < stars; ++k) m.Picture(sc.levelStarFilled, cx + spots.stars[k].x, cy - spots.stars[k].y);
        if (i >= 5) m.Picture(sc.levelLock, cx, cy);
    }
    m.Picture(Art::ButtonBackground(tile * 2 / 3, tile * 2 / 3, Art::ButtonStyle::Orange), m.Px(50), h * 0.45f);
    m.Picture(m.art.icons[static_cast<int>(Icon::ArrowLeft)], m.Px(50), h * 0.45f - m.Px(3));
    m.Picture(Art::ButtonBackground(tile * 2 / 3, tile * 2 / 3, Art::ButtonStyle::Orange), w - m.Px(50), h * 0.45f);
    m.Picture(m.art.icons[static_cast<int>(Icon::ArrowRight)], w - m.Px(50), h * 0.45f - m.Px(3));
    for (int k = 0; k < 5; ++k) m.Picture(k == 0 ? sc.pageDotActive : sc.pageDotInactive, w / 2 + (k - 2) * m.Px(44), h * 0.72f);
}

// Both results share the backdrop, the popup and the ribbon. Everything inside is placed from the
// popup's top edge, so the contents move along if the popup does.
void DrawResult(Mock& m, bool arcade) {
    const float w = m.img.Width(), h = m.img.Height();
    const auto& sc = m.art.screens;
    m.Backdrop();
    const float cy = h * 0.47f, top = cy - sc.resultPopup.Height() / 2.0f;
    m.Picture(Whole(sc.resultPopup), w / 2, cy);
    m.Picture(Whole(sc.ribbon), w / 2, top + m.Px(20));
    // The ribbon's flat band sits above the middle of its picture, so the title is raised by
    // RibbonRise to be centred on the band.
    const float bandY = top + m.Px(20) - Art::RibbonRise(sc.ribbon.Height());
    m.Label(arcade ? "Level 7" : "You win!", 50, w / 2, bandY, Platform::Color::Hex(0xFFFFFF));
    const Platform::Color ink = Platform::Color::Hex(0x233042);
    if (arcade) {
        for (int k = 0; k < 3; ++k)
            m.Picture(k < 2 ? sc.resultStarFilled : sc.resultStarEmpty, w / 2 + (k - 1) * m.Px(170), top + m.Px(k == 1 ? 250 : 280));
        m.Label("Well played!", 40, w / 2, top + m.Px(430), ink);
        m.Button(Art::ButtonStyle::Blue, Icon::Retry, "Retry", w / 2 - m.Px(140), top + m.Px(720));
        m.Button(Art::ButtonStyle::Green, Icon::Next, "Next", w / 2 + m.Px(140), top + m.Px(720));
        return;
    }
    m.Label("Your Time : 2:07s", 40, w / 2, top + m.Px(170), ink);
    const float plateY = top + m.Px(420);
    m.Picture(Whole(sc.bestTimes), w / 2, plateY);
    const Art::BestTimesSpots spots = Art::BestTimesLayout(sc.bestTimes.Width(), sc.bestTimes.Height());
    const char* lines[] = {"TOP 1   1:05s", "TOP 2   1:48s", "TOP 3   3:12s"};
    // The row offsets count upwards from the plate's centre, hence the subtraction.
    for (int i = 0; i < 3; ++i) m.Label(lines[i], 34, w / 2 + m.Px(30), plateY - spots.rowY[i], ink);
    m.Button(Art::ButtonStyle::Green, Icon::Next, "Next", w / 2, top + m.Px(720));
}

// Shows one control of each state side by side, ticked and unticked, on and off, so this is a
// sample of the pieces and not a state the settings could be in.
void DrawSettings(Mock& m) {
    const float w = m.img.Width(), h = m.img.Height();
    const auto& sc = m.art.screens;
    const Platform::Color ink = Platform::Color::Hex(0xFFFFFF);
    m.Round(Art::ButtonStyle::Blue, Icon::Back, m.Px(70), m.Px(70));
    m.Label("Settings", 56, w / 2, m.Px(70), ink);
    m.Label("Draw one", 36, w * 0.4f, h * 0.2f, ink);
    m.Picture(m.art.icons[static_cast<int>(Icon::Checked)], w * 0.72f, h * 0.2f);
    m.Label("Draw three", 36, w * 0.4f, h * 0.2f + m.Px(100), ink);
    m.Picture(m.art.icons[static_cast<int>(Icon::Unchecked)], w * 0.72f, h * 0.2f + m.Px(100));
    m.Label("Sound", 36, w * 0.4f, h * 0.2f + m.Px(200), ink);
    m.Picture(sc.soundOn, w * 0.72f, h * 0.2f + m.Px(200));
    m.Picture(sc.soundOff, w * 0.72f, h * 0.2f + m.Px(290));
    m.Picture(Whole(sc.backFrame), w / 2, h * 0.62f);
    m.Picture(sc.backs[3], w / 2, h * 0.62f);
    // Measured from the frame's lower edge, so the button stays clear of the frame at any size.
    m.Button(Art::ButtonStyle::Orange, Icon::CardBacks, "Card backs", w / 2, h * 0.62f + sc.backFrame.Height() / 2.0f + m.Px(80));
}

void DrawCardBacks(Mock& m) {
    const float w = m.img.Width(), h = m.img.Height();
    const auto& sc = m.art.screens;
    m.Round(Art::ButtonStyle::Blue, Icon::Back, m.Px(70), m.Px(70));
    m.Label("Card backs", 56, w / 2, m.Px(70), Platform::Color::Hex(0xFFFFFF));
    // The grid steps by the selection's size and not by the back's, so the marked card keeps 20
    // design pixels to its neighbours.
    const float stepX = sc.backSelection.Width() + m.Px(20), stepY = sc.backSelection.Height() + m.Px(20);
    for (int i = 0; i < Art::CARD_BACK_COUNT; ++i) {
        const float cx = w / 2 + (i % 3 - 1) * stepX, cy = h * 0.3f + (i / 3) * stepY;
        m.Picture(sc.backs[i], cx, cy);
        // Drawn after the back, so the selection lies over the card's edge.
        if (i == 2) m.Picture(Whole(sc.backSelection), cx, cy);
    }
}

void DrawLoading(Mock& m) {
    const float w = m.img.Width(), h = m.img.Height();
    const auto& sc = m.art.screens;
    m.Picture(sc.title, w / 2, h * 0.35f);
    m.Picture(sc.splashTrack, w / 2, h * 0.7f);
    // Works on a copy, because the set's picture is shared. Clearing the columns from 37% onwards
    // leaves the left part of the bar; at a width of 400 that is everything from column 148.
    Platform::Image part(*sc.splashFill);
    for (int y = 0; y < part.Height(); ++y)
        for (int x = part.Width() * 37 / 100; x < part.Width(); ++x) part.At(x, y) = 0;
    Blit(m.img, part, static_cast<int>(w / 2 - part.Width() / 2.0f), static_cast<int>(h * 0.7f - part.Height() / 2.0f));
    m.Label("Loading...37%", 32, w / 2, h * 0.7f + m.Px(60), Platform::Color::Hex(0xFFFFFF));
    m.Picture(sc.loadingTrack, w / 2, h * 0.85f);
    // This second bar is shown full, with the fill laid over its track.
    m.Picture(sc.loadingFill, w / 2, h * 0.85f);
}

void DrawExitDialog(Mock& m) {
    const float w = m.img.Width(), h = m.img.Height();
    const auto& sc = m.art.screens;
    // The whole home screen is painted first and then dimmed, so the dialog stands over the screen
    // it would interrupt.
    DrawHome(m);
    m.Backdrop();
    const float top = h / 2 - sc.dialog.Height() / 2.0f;
    m.Picture(Whole(sc.dialog), w / 2, h / 2);
    m.Label("Exit", 44, w / 2, top + m.Px(52), Platform::Color::Hex(0xFFFFFF));
    m.Label("Leave the game?", 36, w / 2, top + m.Px(190), Platform::Color::Hex(0x233042));
    m.Button(Art::ButtonStyle::Red, Icon::Close, "Yes", w / 2 - m.Px(140), top + m.Px(320));
    m.Button(Art::ButtonStyle::Green, Icon::Play, "No", w / 2 + m.Px(140), top + m.Px(320));
}

}  // namespace

// Puts the icons in a row at the top and three columns below: the result popup with its ribbon,
// then the dialog with the best times and small pieces, then the title with the switches, card
// frames and bars.
Platform::Image ComposeScreenPieces(const Art::ArtSet& art) {
    const auto& sc = art.screens;
    const int gap = art.icons[0]->Width() / 4;
    // Whichever is wider decides: the three columns with their four gaps, or the icon row with
    // room for one icon more. The height allows for the result popup under the icons, so a column
    // that grows taller than the popup needs more room here.
    const int width = std::max({sc.resultPopup.Width() + sc.dialog.Width() + sc.title->Width() + 4 * gap,
                                (Art::ICON_COUNT + 1) * (art.icons[0]->Width() + gap)});
    const int height = sc.resultPopup.Height() + art.icons[0]->Height() + 4 * gap;
    Platform::Image sheet(width, height, 0xFF000000);
    const auto felt = ShownSizeFelt(art);
    for (int fy = 0; fy < height; fy += felt->Height())
        for (int fx = 0; fx < width; fx += felt->Width()) Blit(sheet, *felt, fx, fy);
    int x = gap, y = gap;
    for (const auto& icon : art.icons) {
        Blit(sheet, *icon, x, y);
        x += icon->Width() + gap;
    }
    y += art.icons[0]->Height() + gap;
    Blit(sheet, sc.resultPopup.Whole(), gap, y);
    // Centred across the popup and level with its top, unlike the mock result, where the ribbon
    // straddles the edge.
    Blit(sheet, sc.ribbon.Whole(), gap + (sc.resultPopup.Width() - sc.ribbon.Width()) / 2, y);
    const int col = 2 * gap + sc.resultPopup.Width();
    Blit(sheet, sc.dialog.Whole(), col, y);
    int ry = y + sc.dialog.Height() + gap;
    Blit(sheet, sc.bestTimes.Whole(), col, ry);
    ry += sc.bestTimes.Height() + gap;
    x = col;
    for (const auto& p : {sc.resultStarFilled, sc.resultStarEmpty, sc.levelTile, sc.levelLock, sc.levelStarFilled, sc.levelStarEmpty,
                          sc.pageDotActive, sc.pageDotInactive}) {
        Blit(sheet, *p, x, ry);
        x += p->Width() + gap;
    }
    const int col3 = col + sc.dialog.Width() + gap;
    Blit(sheet, *sc.title, col3, y);
    ry = y + sc.title->Height() + gap;
    x = col3;
    for (const auto& p : {sc.soundOn, sc.soundOff}) {
        Blit(sheet, *p, x, ry);
        x += p->Width() + gap;
    }
    ry += sc.soundOn->Height() + gap;
    Blit(sheet, sc.backFrame.Whole(), col3, ry);
    // Half the difference in width is the frame's margin, used in both directions to set a back in
    // the middle of its frame.
    const int m = (sc.backFrame.Width() - sc.backs[0]->Width()) / 2;
    // The first back is laid on its frame, while the second goes down before its selection. This
    // is the same stacking as in DrawSettings and DrawCardBacks.
    Blit(sheet, *sc.backs[0], col3 + m, ry + m);
    Blit(sheet, *sc.backs[1], col3 + sc.backFrame.Width() + gap + m, ry + m);
    Blit(sheet, sc.backSelection.Whole(), col3 + sc.backFrame.Width() + gap, ry);
    ry += sc.backFrame.Height() + gap;
    // The first pair names its type, and the list takes its element type from it, so the second
    // can be plain braces.
    for (const auto& [track, fill] : {std::pair{sc.splashTrack, sc.splashFill}, {sc.loadingTrack, sc.loadingFill}}) {
        Blit(sheet, *track, col3, ry);
        Blit(sheet, *fill, col3, ry);
        ry += track->Height() + gap;
    }
    return sheet;
}

// Without a default case a compiler can point out a new screen that has no name here. The empty
// string is returned only for a value outside the listed ones.
const char* MockScreenName(MockScreen screen) {
    switch (screen) {
        case MockScreen::Home: return "home";
        case MockScreen::LevelMap: return "map";
        case MockScreen::ArcadeResult: return "result_arcade";
        case MockScreen::ClassicResult: return "result_classic";
        case MockScreen::Settings: return "settings";
        case MockScreen::CardBacks: return "cardbacks";
        case MockScreen::Loading: return "loading";
        case MockScreen::ExitDialog: return "exit";
    }
    return "";
}

// The spacing follows the given width, but the pictures keep the sizes the set was built with, so
// the width should be the one used for the set.
Platform::Image ComposeMockScreen(const Art::ArtSet& art, Platform::TextRasterizer& text, MockScreen screen, int width, int height) {
    // The felt is used only when its size matches exactly. Any other size gets a plain opaque
    // green, so no part of the picture is left uncovered.
    const bool feltFits = art.feltSize.x == width && art.feltSize.y == height;
    Platform::Image img = feltFits ? Copy(*ShownSizeFelt(art)) : Platform::Image(width, height, 0xFF0B3A22);
    Mock m{art, text, img, width / 800.0f};
    switch (screen) {
        case MockScreen::Home: DrawHome(m); break;
        case MockScreen::LevelMap: DrawLevelMap(m); break;
        case MockScreen::ArcadeResult: DrawResult(m, true); break;
        case MockScreen::ClassicResult: DrawResult(m, false); break;
        case MockScreen::Settings: DrawSettings(m); break;
        case MockScreen::CardBacks: DrawCardBacks(m); break;
        case MockScreen::Loading: DrawLoading(m); break;
        case MockScreen::ExitDialog: DrawExitDialog(m); break;
    }
    return img;
}

}  // namespace ArtTests
