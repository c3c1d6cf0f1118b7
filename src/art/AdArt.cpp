/*
 * Paints the advertisement pictures in memory, building each from shapes laid over one another on
 * a fresh Surface. Every public function first raises its size to a small minimum, then fills
 * masks made by Rasterize, back to front, and turns the surface into an image. The product picture
 * and the icon share PaletteOf and the gem and balloon painters, whose parts are fractions of one
 * radius, so the same code serves both.
 */
#include "art/AdArt.h"

#include <algorithm>
#include <cmath>

#include "art/UiDraw.h"

namespace Art {

namespace {

// The colours of one product's scene.
struct Palette {
    Color skyTop, skyBottom, farHill, nearHill, accent;
};

// Products other than GemGarden take the second palette; DrawScene and AdProductIcon split the
// same two ways, so a new product needs a branch in all three.
Palette PaletteOf(AdProduct product) {
    if (product == AdProduct::GemGarden)
        return {Color::Hex(0x4FB3F0), Color::Hex(0xBFE9FF), Color::Hex(0x5DBB63), Color::Hex(0x2E8B45), Color::Hex(0xE0337A)};
    return {Color::Hex(0x3A2A7A), Color::Hex(0xFF9E5E), Color::Hex(0x6A4C93), Color::Hex(0x40306A), Color::Hex(0xFFD23F)};
}

void FillPath(Surface& s, const Path& p, const Paint& paint, float opacity = 1) {
    s.Fill(Rasterize(p, s.Width(), s.Height()), paint, opacity);
}

// A four-pointed sparkle of `r` pixels.
void DrawSparkle(Surface& s, Vec2 c, float r, Color color) {
    // The notches between the arms sit close to the centre: with r = 10 the tips are 10 pixels
    // out, the notches 2.2 across and 2.2 down.
    const float k = r * 0.22f;
    FillPath(s, Path().Polygon({{c.x, c.y - r}, {c.x + k, c.y - k}, {c.x + r, c.y}, {c.x + k, c.y + k}, {c.x, c.y + r},
                                {c.x - k, c.y + k}, {c.x - r, c.y}, {c.x - k, c.y - k}}),
             Paint::Solid(color));
}

// A faceted gem: a crown over a pointed pavilion, each facet its own shade of `base`.
void DrawGem(Surface& s, Vec2 c, float r, Color base) {
    const Vec2 tl{c.x - r * 0.6f, c.y - r * 0.55f}, tr{c.x + r * 0.6f, c.y - r * 0.55f};
    const Vec2 l{c.x - r, c.y - r * 0.1f}, rr{c.x + r, c.y - r * 0.1f}, bottom{c.x, c.y + r};
    const Vec2 tm{c.x, c.y - r * 0.55f}, ml{c.x - r * 0.35f, c.y - r * 0.1f}, mr{c.x + r * 0.35f, c.y - r * 0.1f};
    DrawShadowOf(s, Rasterize(Path().Polygon({tl, tr, rr, bottom, l}), s.Width(), s.Height()), 0.3f);
    FillPath(s, Path().Polygon({tl, tm, ml, l}), Paint::Solid(Shade(base, 0.35f)));
    FillPath(s, Path().Polygon({tm, tr, rr, mr}), Paint::Solid(Shade(base, 0.1f)));
    FillPath(s, Path().Polygon({tm, mr, ml}), Paint::Solid(Shade(base, 0.55f)));
    FillPath(s, Path().Polygon({l, ml, bottom}), Paint::Solid(Shade(base, 0.05f)));
    FillPath(s, Path().Polygon({ml, mr, bottom}), Paint::Solid(base));
    FillPath(s, Path().Polygon({mr, rr, bottom}), Paint::Solid(Shade(base, -0.3f)));
    DrawSparkle(s, {c.x - r * 0.35f, c.y - r * 0.35f}, r * 0.22f, Color::Hex(0xFFFFFF, 0.95f));
}

// A hot-air balloon: striped envelope, ropes and a basket.
void DrawBalloon(Surface& s, Vec2 c, float r, Color stripe) {
    // The basket ends 1.35 r + 0.28 r = 1.63 r below the centre while the envelope rises only r
    // above it, so callers place the centre higher than the middle of their space.
    const Path envelope = Path().Ellipse(c, {r * 0.85f, r});
    DrawShadowOf(s, Rasterize(envelope, s.Width(), s.Height()), 0.3f);
    FillPath(s, envelope, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.4f}, r * 1.5f, Color::Hex(0xFF6B6B), Color::Hex(0xB8243C)));
    for (int i = -1; i <= 1; i += 2)
        FillPath(s, Path().Ellipse({c.x + i * r * 0.42f, c.y}, {r * 0.16f, r * 0.93f}), Paint::Solid(stripe));
    FillPath(s, Path().Ellipse(c, {r * 0.16f, r}), Paint::Solid(Shade(stripe, 0.4f)));
    const float basketTop = c.y + r * 1.35f;
    for (int i = -1; i <= 1; i += 2)
        FillPath(s, Path().Line({c.x + i * r * 0.45f, c.y + r * 0.85f}, {c.x + i * r * 0.18f, basketTop}, std::max(1.0f, r * 0.03f)),
                 Paint::Solid(Color::Hex(0x3B2A1A)));
    FillPath(s, Path().RoundedRect({c.x - r * 0.2f, basketTop}, {r * 0.4f, r * 0.28f}, r * 0.05f),
             Paint::Linear({c.x, basketTop}, Color::Hex(0xC98B4B), {c.x, basketTop + r * 0.28f}, Color::Hex(0x7A4E26)));
}

// Hills, sun and sparkles over a sky, clipped to the rounded card.
void DrawScene(Surface& s, float w, float h, const Palette& pal, AdProduct product) {
    FillPath(s, Path().Circle({w * 0.8f, h * 0.18f}, w * 0.11f), Paint::Radial({w * 0.8f, h * 0.18f}, w * 0.11f,
                                                                         Color::Hex(0xFFF6C8), Color::Hex(0xFFD75E)));
    // Both hills are ellipses centred on or below the bottom edge, so only their upper parts show:
    // the far one rises to 0.62 h and the near one, painted over it, to 0.65 h.
    FillPath(s, Path().Ellipse({w * 0.2f, h * 1.0f}, {w * 0.75f, h * 0.38f}), Paint::Solid(pal.farHill));
    FillPath(s, Path().Ellipse({w * 0.95f, h * 1.05f}, {w * 0.7f, h * 0.4f}), Paint::Solid(pal.nearHill));
    const Vec2 c{w * 0.5f, h * 0.5f};
    const float r = std::min(w, h) * 0.3f;
    if (product == AdProduct::GemGarden) {
        DrawGem(s, c, r, pal.accent);
    } else {
        // Raised by 0.25 r and shrunk to 0.85 r, the balloon with its basket spans about 1.1 r
        // above to 1.14 r below the middle of the card.
        DrawBalloon(s, {c.x, c.y - r * 0.25f}, r * 0.85f, pal.accent);
    }
    const float k = std::min(w, h);
    DrawSparkle(s, {w * 0.18f, h * 0.25f}, k * 0.04f, Color::Hex(0xFFFFFF, 0.9f));
    DrawSparkle(s, {w * 0.84f, h * 0.45f}, k * 0.03f, Color::Hex(0xFFFFFF, 0.85f));
    DrawSparkle(s, {w * 0.27f, h * 0.62f}, k * 0.025f, Color::Hex(0xFFFFFF, 0.8f));
}

}  // namespace

Platform::ImagePtr AdProductPicture(int width, int height, AdProduct product) {
    width = std::max(width, 16);
    height = std::max(height, 16);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const Palette pal = PaletteOf(product);
    Surface s(width, height);
    s.Fill(Rasterize(Path().RoundedRect({0, 0}, {w, h}, 0), width, height),
           Paint::Linear({0, 0}, pal.skyTop, {0, h * 0.8f}, pal.skyBottom));
    DrawScene(s, w, h, pal, product);
    // The hills run past the card's rounded corners: cut them off.
    const float radius = std::min(w, h) * 0.06f;
    // The second rectangle, added with true, is a hole in the first, which leaves a mask of just
    // the corners; at 300 x 200 the radius is 12 pixels. This has to follow DrawScene, which
    // paints into the corners.
    s.Erase(Rasterize(Path().RoundedRect({0, 0}, {w, h}, 0).RoundedRect({0, 0}, {w, h}, radius, true), width, height));
    auto image = std::make_shared<Platform::Image>(width, height);
    s.WriteRows(*image, 0, height);
    image->SetSmooth(true);
    return image;
}

Platform::ImagePtr AdProductIcon(int size, AdProduct product) {
    size = std::max(size, 8);
    const float z = static_cast<float>(size);
    const Palette pal = PaletteOf(product);
    Surface s(size, size);
    s.Fill(Rasterize(Path().RoundedRect({0, 0}, {z, z}, z * 0.22f), size, size),
           Paint::Linear({0, 0}, pal.skyTop, {0, z}, pal.skyBottom));
    // No trimming is needed here: the gem reaches down to 0.86 z and the basket to about 0.8 z,
    // inside the rounded square.
    if (product == AdProduct::GemGarden)
        DrawGem(s, {z * 0.5f, z * 0.52f}, z * 0.34f, pal.accent);
    else
        DrawBalloon(s, {z * 0.5f, z * 0.38f}, z * 0.26f, pal.accent);
    return s.ToImage();
}

Platform::ImagePtr AdBadge(int width, int height) {
    width = std::max(width, 8);
    height = std::max(height, 4);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Surface s(width, height);
    s.Fill(Rasterize(Path().RoundedRect({0, 0}, {w, h}, h * 0.3f), width, height),
           Paint::Linear({0, 0}, Color::Hex(0xFFE066), {0, h}, Color::Hex(0xF5B700)));
    return s.ToImage();
}

Platform::ImagePtr AdCloseDisc(int size) {
    size = std::max(size, 8);
    const float z = static_cast<float>(size), c = z / 2;
    Surface s(size, size);
    // Stopping one pixel short of the edge leaves room for the circle's soft border.
    s.Fill(Rasterize(Path().Circle({c, c}, c - 1), size, size), Paint::Solid(Color::Hex(0x111111, 0.7f)));
    // The inner circle is cut out of the outer one. At size 50 the radii are 24 and 22; the
    // minimum size of 8 gives 3 and 2, so the inner one stays positive.
    s.Fill(Rasterize(Path().Circle({c, c}, c - 1).Circle({c, c}, c - 1 - std::max(1.0f, z * 0.04f), true), size, size),
           Paint::Solid(Color::Hex(0xFFFFFF, 0.8f)));
    const float a = z * 0.3f, stroke = std::max(2.0f, z * 0.09f);
    s.Fill(Rasterize(Path().Line({a, a}, {z - a, z - a}, stroke).Line({z - a, a}, {a, z - a}, stroke), size, size),
           Paint::Solid(WHITE));
    return s.ToImage();
}

Platform::ImagePtr AdBannerStrip(int width, int height) {
    width = std::max(width, 8);
    height = std::max(height, 4);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    Surface s(width, height);
    s.Fill(Rasterize(Path().RoundedRect({0, 0}, {w, h}, 0), width, height),
           Paint::Linear({0, 0}, Color::Hex(0xFFFFFF), {0, h}, Color::Hex(0xE9EEF4)));
    // The edge is 3% of the height but at least one pixel: 3 pixels at 100, 1 at 20.
    s.Fill(Rasterize(Path().RoundedRect({0, 0}, {w, std::max(1.0f, h * 0.03f)}, 0), width, height), Paint::Solid(Color::Hex(0xB8C2CE)));
    return s.ToImage();
}

}  // namespace Art
