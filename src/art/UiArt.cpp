/*
 * Draws raised buttons and popup panels in two different ways. ButtonBackground stacks coverage
 * masks on a Surface from the shadow up to the rim, so the order of its fills makes the look.
 * PopupPanel instead computes each pixel from distances to rounded rectangles and splits the
 * picture into bands of rows. Every band rebuilds the same PopupShape from the image's size, so
 * neighbouring bands agree at their border while each writes only its own rows.
 */
#include "art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Parallel.h"
#include "art/UiDraw.h"

namespace Art {

namespace {

Color StyleColor(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Green: return Color::Hex(0x3FAE49);
        case ButtonStyle::Blue: return Color::Hex(0x2F7FE8);
        case ButtonStyle::Orange: return Color::Hex(0xF39A12);
        case ButtonStyle::Red: return Color::Hex(0xE0454B);
        case ButtonStyle::Grey: return Color::Hex(0x6B7785);
    }
    return Color::Hex(0x6B7785);
}

// The panel's geometry, shared by every band of rows.
struct PopupShape {
    // For 600 x 400, margin is 12 and the panel starts at (12, 7.2) with size 576 x 378.4. That
    // leaves 14.4 below it, more than above, as room for the lowered shadow.
    PopupShape(int width, int height, int headerHeight)
        : margin(std::max(4.0f, std::min(width, height) * 0.03f)),
          edge(std::max(2.0f, std::min(width, height) * 0.008f)),
          tl{margin, margin * 0.6f},
          size{width - 2 * margin, height - margin * 1.8f},
          radius(std::min(size.x, size.y) * 0.06f),
          header(static_cast<float>(headerHeight)) {}

    // Members are initialised in this order, so margin must stay ahead of tl and size, and size
    // ahead of radius.
    float margin, edge;
    Vec2 tl, size;
    float radius, header;
};

// Straight-alpha colour c over premultiplied p with coverage k.
Premul Over(Premul p, Color c, float k) {
    // The result stays premultiplied, so layers can be chained without dividing by alpha in
    // between.
    const float a = c.a * k, rest = 1 - a;
    return {c.r * a + p.r * rest, c.g * a + p.g * rest, c.b * a + p.b * rest, a + p.a * rest};
}

uint32_t ToArgb(Premul p) {
    // Fully clear pixels leave here, which keeps the divisions by alpha below from dividing by
    // zero.
    if (p.a <= 0) return 0;
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return ch(p.a) << 24 | ch(p.r / p.a) << 16 | ch(p.g / p.a) << 8 | ch(p.b / p.a);
}

}  // namespace

// A height of 100 gives 6; the floor of 2 applies to small buttons.
int ButtonFaceInset(int height) { return std::max(2, static_cast<int>(std::lround(height * 0.06f))); }

Platform::ImagePtr ButtonBackground(int width, int height, ButtonStyle style) {
    width = std::max(width, 8);
    height = std::max(height, 8);
    Surface s(width, height);
    const float inset = static_cast<float>(ButtonFaceInset(height));
    const float lip = std::max(2.0f, height * 0.07f);
    const Vec2 tl{inset, inset};
    // The lip is taken off the face so that the darker copy below it still ends at height - inset.
    // At height 100 the inset is 6 and the lip 7: the face runs from 6 to 87, the copy down to 94.
    const Vec2 size{width - 2 * inset, height - 2 * inset - lip};
    const float radius = size.y * 0.32f;
    const Color base = StyleColor(style);
    const Path face = Path().RoundedRect(tl, size, radius);
    const Path under = Path().RoundedRect({tl.x, tl.y + lip}, size, radius);
    s.Fill(SoftRoundedRect({tl.x, tl.y + lip * 1.3f}, size, radius, inset * 0.8f, width, height),
           Paint::Solid(Color::Hex(0x000000, 0.35f)));
    s.Fill(Rasterize(under, width, height), Paint::Solid(Shade(base, -0.45f)));
    s.Fill(Rasterize(face, width, height), Paint::Linear(tl, Shade(base, 0.22f), {tl.x, tl.y + size.y}, Shade(base, -0.12f)));
    // The shine starts at 0.08 and is 0.42 high, so it ends at 0.5 of the face, just where its
    // gradient ends.
    const float gloss = size.y * 0.08f;
    const Path shine = Path().RoundedRect({tl.x + gloss * 1.5f, tl.y + gloss}, {size.x - 3 * gloss, size.y * 0.42f}, radius * 0.7f);
    s.Fill(Rasterize(shine, width, height),
           Paint::Linear(tl, Color::Hex(0xFFFFFF, 0.38f), {tl.x, tl.y + size.y * 0.5f}, Color::Hex(0xFFFFFF, 0.04f)));
    Path rim = face;
    // Appended as a hole one pixel further in, it leaves a ring one pixel wide to lighten.
    rim.Append(Path().RoundedRect({tl.x + 1, tl.y + 1}, {size.x - 2, size.y - 2}, radius - 1, true));
    s.Fill(Rasterize(rim, width, height), Paint::Solid(Color::Hex(0xFFFFFF, 0.22f)));
    return s.ToImage();
}

// The range is not clamped: callers must keep it within the image, and bands painted at the same
// time must not overlap.
void PaintPopupRows(Platform::Image& image, int headerHeight, int y0, int y1) {
    const PopupShape g(image.Width(), image.Height(), headerHeight);
    const Vec2 half{g.size.x / 2, g.size.y / 2};
    const Vec2 centre{g.tl.x + half.x, g.tl.y + half.y};
    const Vec2 shadowCentre{centre.x, centre.y + g.margin * 0.4f};
    const Vec2 innerHalf{half.x - g.edge, half.y - g.edge};
    const float innerRadius = g.radius - g.edge * 0.6f;
    const float innerTop = g.tl.y + g.edge, innerBottom = g.tl.y + g.size.y - g.edge;
    const float headerBottom = innerTop + g.header;
    for (int y = y0; y < y1; ++y) {
        const float py = y + 0.5f;
        const float down = std::clamp((py - g.tl.y) / g.size.y, 0.0f, 1.0f);
        const float innerDown = std::clamp((py - innerTop) / (innerBottom - innerTop), 0.0f, 1.0f);
        const Color gold = Mix(Color::Hex(0xE6B85C), Color::Hex(0x9C6A1E), down);
        const Color cream = Mix(Color::Hex(0xFFFCF3), Color::Hex(0xEFE5D0), innerDown);
        const Color blue = Mix(Color::Hex(0x3D8BFD), Color::Hex(0x1C5BC4), std::clamp((py - innerTop) / std::max(1.0f, g.header), 0.0f, 1.0f));
        // The band's lower edge is blended over one pixel row. Without the test for a zero header,
        // rows at the top edge would still pick up some blue.
        const float headerPart = g.header > 0 ? std::clamp(headerBottom - py + 0.5f, 0.0f, 1.0f) : 0.0f;
        const Color inside = Mix(cream, blue, headerPart);
        uint32_t* row = image.Pixels() + static_cast<size_t>(y) * image.Width();
        for (int x = 0; x < image.Width(); ++x) {
            const Vec2 p{x + 0.5f, py};
            Premul px = Over({}, Color::Hex(0x000000, 0.45f), SoftEdge(RoundedRectDistance(p, shadowCentre, half, g.radius), g.margin * 0.7f));
            // Distance becomes coverage: a pixel centre on the outline gets 0.5, one half a pixel
            // inside gets 1.
            const float rim = std::clamp(0.5f - RoundedRectDistance(p, centre, half, g.radius), 0.0f, 1.0f);
            if (rim > 0) {
                px = Over(px, gold, rim);
                px = Over(px, inside, std::clamp(0.5f - RoundedRectDistance(p, centre, innerHalf, innerRadius), 0.0f, 1.0f));
            }
            row[x] = ToArgb(px);
        }
    }
}

Platform::ImagePtr PopupPanel(int width, int height, int headerHeight) {
    auto img = std::make_shared<Platform::Image>(std::max(width, 16), std::max(height, 16));
    // Rounded up so that a short last band is kept: 400 rows give 7 bands, the last with 16 rows.
    const int bands = (img->Height() + POPUP_BAND - 1) / POPUP_BAND;
    ParallelFor(bands, [&](int b) {
        PaintPopupRows(*img, headerHeight, b * POPUP_BAND, std::min(img->Height(), (b + 1) * POPUP_BAND));
    });
    return img;
}

}  // namespace Art
