#include "art/UiArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/Parallel.h"
#include "art/Surface.h"

namespace Art {

namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr Color WHITE = Color::Hex(0xFFFFFF);

// Unit-square coordinates of an icon mapped to its pixels.
struct Grid {
    float s;
    Vec2 operator()(float x, float y) const { return {x * s, y * s}; }
    float operator()(float v) const { return v * s; }
};

std::vector<Vec2> StarPoints(const Grid& at, Vec2 c, float outer, float inner) {
    std::vector<Vec2> pts;
    for (int k = 0; k < 10; ++k) {
        const float a = -PI / 2 + k * PI / 5;
        const float r = at((k % 2) ? inner : outer);
        pts.push_back({at(c.x, c.y).x + std::cos(a) * r, at(c.x, c.y).y + std::sin(a) * r});
    }
    return pts;
}

Path GearPath(const Grid& at) {
    std::vector<Vec2> pts;
    const Vec2 c = at(0.5f, 0.5f);
    constexpr int TEETH = 8;
    const float outer = at(0.45f), root = at(0.33f);
    for (int k = 0; k < TEETH; ++k) {
        const float a = k * 2 * PI / TEETH;
        for (auto [da, r] : {std::pair{-0.30f, root}, {-0.19f, outer}, {0.19f, outer}, {0.30f, root}})
            pts.push_back({c.x + std::cos(a + da) * r, c.y + std::sin(a + da) * r});
    }
    return Path().Polygon(pts).Circle(c, at(0.15f), true);
}

Path SpeakerPath(const Grid& at) {
    return Path()
        .RoundedRect(at(0.12f, 0.37f), at(0.16f, 0.26f), at(0.03f))
        .Polygon({at(0.24f, 0.37f), at(0.46f, 0.18f), at(0.46f, 0.82f), at(0.24f, 0.63f)});
}

// The white, shadowed shape of the plain icons.
Path WhiteIconPath(Icon icon, const Grid& at) {
    switch (icon) {
        case Icon::NewGame:
            return Path()
                .RoundedRect(at(0.18f, 0.3f), at(0.44f, 0.58f), at(0.07f))
                .RoundedRect(at(0.26f, 0.555f), at(0.28f, 0.075f), 0, true)
                .RoundedRect(at(0.3625f, 0.4525f), at(0.075f, 0.28f), 0, true);
        case Icon::Hint: {
            Path p = Path().Circle(at(0.5f, 0.4f), at(0.24f));
            p.Polygon({at(0.36f, 0.55f), at(0.64f, 0.55f), at(0.61f, 0.7f), at(0.39f, 0.7f)});
            p.Line(at(0.4f, 0.77f), at(0.6f, 0.77f), at(0.065f)).Line(at(0.44f, 0.86f), at(0.56f, 0.86f), at(0.065f));
            return p;
        }
        case Icon::Undo: {
            const Vec2 c = at(0.54f, 0.54f);
            const float r = at(0.24f), t = at(0.1f);
            Path p = Path().ArcBand(c, r - t / 2, r + t / 2, PI, 2.3f * PI);
            p.Polygon({{c.x - r - at(0.15f), c.y - at(0.02f)}, {c.x - r + at(0.15f), c.y - at(0.02f)}, {c.x - r, c.y + at(0.17f)}});
            return p;
        }
        case Icon::Settings:
            return GearPath(at);
        case Icon::Back:
            return Path()
                .Line(at(0.26f, 0.5f), at(0.78f, 0.5f), at(0.11f))
                .Line(at(0.26f, 0.5f), at(0.48f, 0.28f), at(0.11f))
                .Line(at(0.26f, 0.5f), at(0.48f, 0.72f), at(0.11f));
        case Icon::Tutorial: {
            Path p = Path().ArcBand(at(0.5f, 0.5f), at(0.38f), at(0.45f), 0, 2 * PI);
            const Vec2 c = at(0.5f, 0.4f);
            const float r = at(0.12f), t = at(0.08f);
            p.ArcBand(c, r - t / 2, r + t / 2, 0.92f * PI, 2.5f * PI);
            p.RoundedRect({c.x - t / 2, c.y + r - t / 2}, {t, at(0.1f)}, 0);
            return p.Circle(at(0.5f, 0.71f), at(0.05f));
        }
        case Icon::SoundOn: {
            Path p = SpeakerPath(at);
            p.ArcBand(at(0.46f, 0.5f), at(0.13f), at(0.19f), -0.28f * PI, 0.28f * PI);
            return p.ArcBand(at(0.46f, 0.5f), at(0.26f), at(0.32f), -0.28f * PI, 0.28f * PI);
        }
        case Icon::SoundOff:
            return SpeakerPath(at)
                .Line(at(0.6f, 0.38f), at(0.84f, 0.62f), at(0.08f))
                .Line(at(0.6f, 0.62f), at(0.84f, 0.38f), at(0.08f));
        case Icon::Lock: {
            Path p = Path().ArcBand(at(0.5f, 0.42f), at(0.13f), at(0.2f), PI, 2 * PI);
            p.RoundedRect(at(0.3f, 0.41f), at(0.07f, 0.08f), 0).RoundedRect(at(0.63f, 0.41f), at(0.07f, 0.08f), 0);
            p.RoundedRect(at(0.22f, 0.47f), at(0.56f, 0.41f), at(0.07f));
            p.Circle(at(0.5f, 0.62f), at(0.06f), true);
            return p.Polygon({at(0.475f, 0.64f), at(0.525f, 0.64f), at(0.545f, 0.78f), at(0.455f, 0.78f)}, true);
        }
        default:
            return Path();
    }
}

void DrawShadowed(Surface& s, const Path& shape, Color color) {
    const int size = s.Width();
    const Mask m = Rasterize(shape, size, s.Height());
    s.Fill(Blur(m, std::max(2, size / 24)).Shifted(0, std::max(1, size / 32)), Paint::Solid(Color::Hex(0x000000, 0.35f)));
    s.Fill(m, Paint::Solid(color));
}

// A fresh card with a plus, in front of a second card; a thin gap keeps the two apart.
void DrawNewGame(Surface& s, const Grid& at) {
    const Path behind = Path().RoundedRect(at(0.38f, 0.12f), at(0.44f, 0.58f), at(0.07f));
    Surface back(s.Width(), s.Height());
    DrawShadowed(back, behind, WHITE);
    const float gap = at(0.05f);
    back.Erase(Rasterize(Path().RoundedRect({at(0.18f) - gap, at(0.3f) - gap}, {at(0.44f) + 2 * gap, at(0.58f) + 2 * gap},
                                            at(0.07f) + gap),
                         s.Width(), s.Height()));
    s.Draw(back, 0, 0);
    DrawShadowed(s, WhiteIconPath(Icon::NewGame, at), WHITE);
}

void DrawStar(Surface& s, const Grid& at, bool filled) {
    const Vec2 c{0.5f, 0.53f};
    const Mask outer = Rasterize(Path().Polygon(StarPoints(at, c, 0.47f, 0.2f)), s.Width(), s.Height());
    const Mask inner = Rasterize(Path().Polygon(StarPoints(at, c, 0.39f, 0.165f)), s.Width(), s.Height());
    s.Fill(Blur(outer, std::max(2, s.Width() / 24)).Shifted(0, std::max(1, s.Width() / 32)), Paint::Solid(Color::Hex(0, 0.3f)));
    if (!filled) {
        s.Fill(outer, Paint::Solid(Color::Hex(0xC9D2D8)));
        s.Fill(inner, Paint::Linear(at(0, 0.1f), Color::Hex(0x56636E), at(0, 0.9f), Color::Hex(0x2F3A44)));
        return;
    }
    s.Fill(outer, Paint::Solid(Color::Hex(0xC86A00)));
    s.Fill(inner, Paint::Linear(at(0, 0.12f), Color::Hex(0xFFF0A0), at(0, 0.85f), Color::Hex(0xFFA000)));
    // A soft shine across the upper points.
    s.Fill(Rasterize(Path().Ellipse(at(0.44f, 0.36f), {at(0.16f), at(0.08f)}), s.Width(), s.Height()),
           Paint::Solid(Color::Hex(0xFFFFFF, 0.22f)));
}

void DrawCheckBox(Surface& s, const Grid& at, bool checked) {
    const Path box = Path().RoundedRect(at(0.12f, 0.12f), at(0.76f, 0.76f), at(0.17f));
    if (!checked) {
        Path ring = box;
        ring.Append(Path().RoundedRect(at(0.19f, 0.19f), at(0.62f, 0.62f), at(0.11f), true));
        s.Fill(Rasterize(box, s.Width(), s.Height()), Paint::Solid(Color::Hex(0x000000, 0.18f)));
        DrawShadowed(s, ring, WHITE);
        return;
    }
    const Mask m = Rasterize(box, s.Width(), s.Height());
    s.Fill(Blur(m, std::max(2, s.Width() / 24)).Shifted(0, std::max(1, s.Width() / 32)), Paint::Solid(Color::Hex(0, 0.35f)));
    s.Fill(m, Paint::Linear(at(0, 0.12f), Color::Hex(0x6EDB74), at(0, 0.88f), Color::Hex(0x23913A)));
    const Path tick = Path().Line(at(0.3f, 0.52f), at(0.45f, 0.67f), at(0.11f)).Line(at(0.45f, 0.67f), at(0.72f, 0.35f), at(0.11f));
    DrawShadowed(s, tick, WHITE);
}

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
    PopupShape(int width, int height, int headerHeight)
        : margin(std::max(4.0f, std::min(width, height) * 0.03f)),
          edge(std::max(2.0f, std::min(width, height) * 0.008f)),
          tl{margin, margin * 0.6f},
          size{width - 2 * margin, height - margin * 1.8f},
          radius(std::min(size.x, size.y) * 0.06f),
          header(static_cast<float>(headerHeight)) {}

    float margin, edge;
    Vec2 tl, size;
    float radius, header;
};

// Straight-alpha colour c over premultiplied p with coverage k.
Premul Over(Premul p, Color c, float k) {
    const float a = c.a * k, rest = 1 - a;
    return {c.r * a + p.r * rest, c.g * a + p.g * rest, c.b * a + p.b * rest, a + p.a * rest};
}

uint32_t ToArgb(Premul p) {
    if (p.a <= 0) return 0;
    auto ch = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return ch(p.a) << 24 | ch(p.r / p.a) << 16 | ch(p.g / p.a) << 8 | ch(p.b / p.a);
}

}  // namespace

Platform::ImagePtr IconImage(Icon icon, int size) {
    size = std::max(size, 8);
    Surface s(size, size);
    const Grid at{static_cast<float>(size)};
    switch (icon) {
        case Icon::StarFilled:
        case Icon::StarEmpty:
            DrawStar(s, at, icon == Icon::StarFilled);
            break;
        case Icon::Checked:
        case Icon::Unchecked:
            DrawCheckBox(s, at, icon == Icon::Checked);
            break;
        case Icon::NewGame:
            DrawNewGame(s, at);
            break;
        default:
            DrawShadowed(s, WhiteIconPath(icon, at), WHITE);
            break;
    }
    return s.ToImage();
}

int ButtonFaceInset(int height) { return std::max(2, static_cast<int>(std::lround(height * 0.06f))); }

Platform::ImagePtr ButtonBackground(int width, int height, ButtonStyle style) {
    width = std::max(width, 8);
    height = std::max(height, 8);
    Surface s(width, height);
    const float inset = static_cast<float>(ButtonFaceInset(height));
    const float lip = std::max(2.0f, height * 0.07f);
    const Vec2 tl{inset, inset};
    const Vec2 size{width - 2 * inset, height - 2 * inset - lip};
    const float radius = size.y * 0.32f;
    const Color base = StyleColor(style);
    const Path face = Path().RoundedRect(tl, size, radius);
    const Path under = Path().RoundedRect({tl.x, tl.y + lip}, size, radius);
    s.Fill(SoftRoundedRect({tl.x, tl.y + lip * 1.3f}, size, radius, inset * 0.8f, width, height),
           Paint::Solid(Color::Hex(0x000000, 0.35f)));
    s.Fill(Rasterize(under, width, height), Paint::Solid(Shade(base, -0.45f)));
    s.Fill(Rasterize(face, width, height), Paint::Linear(tl, Shade(base, 0.22f), {tl.x, tl.y + size.y}, Shade(base, -0.12f)));
    const float gloss = size.y * 0.08f;
    const Path shine = Path().RoundedRect({tl.x + gloss * 1.5f, tl.y + gloss}, {size.x - 3 * gloss, size.y * 0.42f}, radius * 0.7f);
    s.Fill(Rasterize(shine, width, height),
           Paint::Linear(tl, Color::Hex(0xFFFFFF, 0.38f), {tl.x, tl.y + size.y * 0.5f}, Color::Hex(0xFFFFFF, 0.04f)));
    Path rim = face;
    rim.Append(Path().RoundedRect({tl.x + 1, tl.y + 1}, {size.x - 2, size.y - 2}, radius - 1, true));
    s.Fill(Rasterize(rim, width, height), Paint::Solid(Color::Hex(0xFFFFFF, 0.22f)));
    return s.ToImage();
}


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
        const float headerPart = g.header > 0 ? std::clamp(headerBottom - py + 0.5f, 0.0f, 1.0f) : 0.0f;
        const Color inside = Mix(cream, blue, headerPart);
        uint32_t* row = image.Pixels() + static_cast<size_t>(y) * image.Width();
        for (int x = 0; x < image.Width(); ++x) {
            const Vec2 p{x + 0.5f, py};
            Premul px = Over({}, Color::Hex(0x000000, 0.45f), SoftEdge(RoundedRectDistance(p, shadowCentre, half, g.radius), g.margin * 0.7f));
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
    const int bands = (img->Height() + POPUP_BAND - 1) / POPUP_BAND;
    ParallelFor(bands, [&](int b) {
        PaintPopupRows(*img, headerHeight, b * POPUP_BAND, std::min(img->Height(), (b + 1) * POPUP_BAND));
    });
    return img;
}

}  // namespace Art
