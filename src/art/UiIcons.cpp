// The square icons of the screens' buttons and marks.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/Suit.h"
#include "art/UiArt.h"
#include "art/UiDraw.h"

namespace Art {

namespace {

// Each tooth adds four points in rising angle, root, outer, outer, root, so the outline never
// crosses itself. Teeth are 0.785 radians apart and 0.60 wide at the root; the polygon's straight
// edge bridges the remaining 0.185.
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

// The box reaches x = 0.28 and the cone starts at 0.24, so the two overlap and leave no gap.
Path SpeakerPath(const Grid& at) {
    return Path()
        .RoundedRect(at(0.12f, 0.37f), at(0.16f, 0.26f), at(0.03f))
        .Polygon({at(0.24f, 0.37f), at(0.46f, 0.18f), at(0.46f, 0.82f), at(0.24f, 0.63f)});
}

// A bold arrow pointing right (dir 1) or left (dir -1) through the middle of the icon.
Path ArrowPath(const Grid& at, float dir) {
    // Mirrors x about the middle: with dir -1 the tip at 0.74 moves to 0.26, with dir 1 nothing
    // changes.
    const auto x = [dir](float v) { return 0.5f + dir * (v - 0.5f); };
    return Path()
        .Line(at(x(0.22f), 0.5f), at(x(0.74f), 0.5f), at(0.11f))
        .Line(at(x(0.74f), 0.5f), at(x(0.52f), 0.28f), at(0.11f))
        .Line(at(x(0.74f), 0.5f), at(x(0.52f), 0.72f), at(0.11f));
}

// A thick chevron for the page arrows of the level map.
Path ChevronPath(const Grid& at, float dir) {
    // The same mirroring as in ArrowPath; the tip lies at 0.66 or 0.34, and both strokes share it.
    const auto x = [dir](float v) { return 0.5f + dir * (v - 0.5f); };
    return Path().Line(at(x(0.36f), 0.2f), at(x(0.66f), 0.5f), at(0.16f)).Line(at(x(0.66f), 0.5f), at(x(0.36f), 0.8f), at(0.16f));
}

// A cup with two handles on a stem and a plinth, a star cut into the bowl.
Path TrophyPath(const Grid& at) {
    Path p;
    p.MoveTo(at(0.27f, 0.16f)).LineTo(at(0.73f, 0.16f)).QuadTo(at(0.73f, 0.56f), at(0.5f, 0.58f)).QuadTo(at(0.27f, 0.56f), at(0.27f, 0.16f)).Close();
    // With y growing downwards, angles from 0.5 PI to 1.5 PI sweep the left half of a ring; the
    // next call sweeps the right half.
    p.ArcBand(at(0.27f, 0.3f), at(0.08f), at(0.135f), 0.5f * PI, 1.5f * PI);
    p.ArcBand(at(0.73f, 0.3f), at(0.08f), at(0.135f), -0.5f * PI, 0.5f * PI);
    p.Polygon({at(0.455f, 0.56f), at(0.545f, 0.56f), at(0.58f, 0.72f), at(0.42f, 0.72f)});
    p.RoundedRect(at(0.3f, 0.72f), at(0.4f, 0.13f), at(0.03f));
    return p.Polygon(StarPoints(at(0.5f, 0.34f), at(0.12f), at(0.05f)), true);
}

// A card-sized rounded shape of the fan icons, standing on its bottom centre and leaning by `angle`.
Path LeaningCard(const Grid& at, float angle) {
    // The card ends at y = 0.68 but turns about y = 0.86, so a leaning card also swings sideways
    // and the three spread out.
    const Path card = Path().RoundedRect(at(0.33f, 0.2f), at(0.34f, 0.48f), at(0.05f));
    return Rotated(card, at(0.5f, 0.86f), angle);
}

// Three cards fanned out, the front one with a spade cut out of it.
void DrawClassic(Surface& s, const Grid& at) {
    const float gap = at(0.045f);
    // The fan gets a surface of its own because Erase takes away whatever is already there; on s
    // it would also eat into the picture below.
    Surface fan(s.Width(), s.Height());
    // Back to front: the leaning cards first, the upright one last. Each card clears a slightly
    // larger outline from the earlier ones before it is filled, which leaves the gap between them.
    for (const float angle : {-0.42f, 0.42f, 0.0f}) {
        const Path card = LeaningCard(at, angle);
        // Growing the radius by the same gap keeps the gap even around the corners. Position,
        // size, pivot and angle must match LeaningCard.
        const Path grown = Rotated(Path().RoundedRect({at(0.33f) - gap, at(0.2f) - gap}, {at(0.34f) + 2 * gap, at(0.48f) + 2 * gap}, at(0.05f) + gap),
                                   at(0.5f, 0.86f), angle);
        fan.Erase(Rasterize(grown, s.Width(), s.Height()));
        fan.Fill(Rasterize(card, s.Width(), s.Height()), Paint::Solid(WHITE));
    }
    fan.Erase(Rasterize(SuitPath(Suit::Spades, at(0.5f, 0.44f), at(0.2f)), s.Width(), s.Height()));
    // The shadow comes from the full cards, without gaps or spade, and must go down before the fan
    // is drawn over it.
    Mask all = Rasterize(Path().Append(LeaningCard(at, -0.42f)).Append(LeaningCard(at, 0.42f)).Append(LeaningCard(at, 0)), s.Width(), s.Height());
    DrawShadowOf(s, all);
    s.Draw(fan, 0, 0);
}

// Two card backs, one lying behind the other; the front one shows a framed diamond.
void DrawCardBacks(Surface& s, const Grid& at) {
    // The pivot (0.41, 0.48) is this card's own centre, so it tilts in place.
    const Path behind = Rotated(Path().RoundedRect(at(0.2f, 0.18f), at(0.42f, 0.6f), at(0.06f)), at(0.41f, 0.48f), -0.22f);
    const Path front = Path().RoundedRect(at(0.38f, 0.24f), at(0.42f, 0.6f), at(0.06f));
    const float gap = at(0.045f);
    // Drawn apart so that the gap can be cut through both the rear card and its shadow before the
    // front card is added.
    Surface back(s.Width(), s.Height());
    DrawShadowed(back, behind, WHITE);
    back.Erase(Rasterize(Path().RoundedRect({at(0.38f) - gap, at(0.24f) - gap}, {at(0.42f) + 2 * gap, at(0.6f) + 2 * gap}, at(0.06f) + gap),
                         s.Width(), s.Height()));
    s.Draw(back, 0, 0);
    Path face = front;
    // A hole with a smaller solid panel inside it: the frame is 0.06 wide and the groove 0.035 at
    // the sides.
    face.Append(Path().RoundedRect(at(0.44f, 0.3f), at(0.3f, 0.48f), at(0.03f), true));
    face.Append(Path().RoundedRect(at(0.475f, 0.335f), at(0.23f, 0.41f), at(0.02f)));
    DrawShadowed(s, face, WHITE);
    // Cut from s itself, so the diamond goes through the shadow too and ends up transparent.
    s.Erase(Rasterize(SuitPath(Suit::Diamonds, at(0.59f, 0.54f), at(0.18f)), s.Width(), s.Height()));
}

// A star with a heart cut out of its middle: "rate us".
void DrawRate(Surface& s, const Grid& at) {
    DrawShadowed(s, Path().Polygon(StarPoints(at(0.5f, 0.53f), at(0.47f), at(0.2f))), WHITE);
    // Erased after the star is drawn, so the heart removes the star's shadow there as well.
    s.Erase(Rasterize(SuitPath(Suit::Hearts, at(0.5f, 0.55f), at(0.2f)), s.Width(), s.Height()));
}

// A circular arrow, nearly closed, with its head at the top.
Path RetryPath(const Grid& at) {
    const Vec2 c = at(0.5f, 0.53f);
    const float r = at(0.27f), t = at(0.1f);
    // The arc covers 1.68 PI, about 302 degrees, and leaves an opening of about 58 degrees at the
    // top.
    Path p = Path().ArcBand(c, r - t / 2, r + t / 2, -0.3f * PI, 1.38f * PI);
    // This is the point where the arc starts, at -54 degrees: about (0.66, 0.31) on the unit
    // square. The head is placed around it.
    const Vec2 end{c.x + std::cos(-0.3f * PI) * r, c.y + std::sin(-0.3f * PI) * r};
    return p.Polygon({{end.x - at(0.15f), end.y - at(0.06f)}, {end.x + at(0.1f), end.y - at(0.17f)}, {end.x + at(0.07f), end.y + at(0.13f)}});
}

// The outline of a plain icon on the square of the grid.
Path PlainIconPath(Icon icon, const Grid& at) {
    switch (icon) {
        case Icon::NewGame:
            // Only the front card, with two crossing bars cut out as a plus centred at (0.4,
            // 0.5925). DrawNewGame adds the second card, so IconShape returns this one alone.
            return Path()
                .RoundedRect(at(0.18f, 0.3f), at(0.44f, 0.58f), at(0.07f))
                .RoundedRect(at(0.26f, 0.555f), at(0.28f, 0.075f), 0, true)
                .RoundedRect(at(0.3625f, 0.4525f), at(0.075f, 0.28f), 0, true);
        case Icon::Hint: {
            Path p = Path().Circle(at(0.5f, 0.4f), at(0.24f));
            // The neck starts at 0.55, inside the circle that ends at 0.64, so the bulb is one
            // piece; the two lines below stay separate.
            p.Polygon({at(0.36f, 0.55f), at(0.64f, 0.55f), at(0.61f, 0.7f), at(0.39f, 0.7f)});
            p.Line(at(0.4f, 0.77f), at(0.6f, 0.77f), at(0.065f)).Line(at(0.44f, 0.86f), at(0.56f, 0.86f), at(0.065f));
            return p;
        }
        case Icon::Undo: {
            const Vec2 c = at(0.54f, 0.54f);
            const float r = at(0.24f), t = at(0.1f);
            // Runs clockwise from the left over the top to the lower right.
            Path p = Path().ArcBand(c, r - t / 2, r + t / 2, PI, 2.3f * PI);
            // The head sits on the arc's left end and points down, so the arrow reads as turning
            // anticlockwise.
            p.Polygon({{c.x - r - at(0.15f), c.y - at(0.02f)}, {c.x - r + at(0.15f), c.y - at(0.02f)}, {c.x - r, c.y + at(0.17f)}});
            return p;
        }
        case Icon::Settings:
            return GearPath(at);
        case Icon::Back:
            return ArrowPath(at, -1);
        case Icon::Next:
            return ArrowPath(at, 1);
        case Icon::Tutorial: {
            Path p = Path().ArcBand(at(0.5f, 0.5f), at(0.38f), at(0.45f), 0, 2 * PI);
            const Vec2 c = at(0.5f, 0.4f);
            const float r = at(0.12f), t = at(0.08f);
            // The hook runs from the left over the top to the bottom of its circle, where the
            // short stem takes over from the band's inner edge at y = 0.48.
            p.ArcBand(c, r - t / 2, r + t / 2, 0.92f * PI, 2.5f * PI);
            p.RoundedRect({c.x - t / 2, c.y + r - t / 2}, {t, at(0.1f)}, 0);
            return p.Circle(at(0.5f, 0.71f), at(0.05f));
        }
        case Icon::SoundOn: {
            Path p = SpeakerPath(at);
            // Both waves are centred on the middle of the cone's wide end and open about 50
            // degrees up and down from straight right.
            p.ArcBand(at(0.46f, 0.5f), at(0.13f), at(0.19f), -0.28f * PI, 0.28f * PI);
            return p.ArcBand(at(0.46f, 0.5f), at(0.26f), at(0.32f), -0.28f * PI, 0.28f * PI);
        }
        case Icon::SoundOff:
            return SpeakerPath(at)
                .Line(at(0.6f, 0.38f), at(0.84f, 0.62f), at(0.08f))
                .Line(at(0.6f, 0.62f), at(0.84f, 0.38f), at(0.08f));
        case Icon::Lock: {
            Path p = Path().ArcBand(at(0.5f, 0.42f), at(0.13f), at(0.2f), PI, 2 * PI);
            // The legs match the arc's radii: 0.5 - 0.2 = 0.3 and 0.5 - 0.13 = 0.37. They start
            // just above the arc's ends and run into the body, so no seam shows.
            p.RoundedRect(at(0.3f, 0.41f), at(0.07f, 0.08f), 0).RoundedRect(at(0.63f, 0.41f), at(0.07f, 0.08f), 0);
            p.RoundedRect(at(0.22f, 0.47f), at(0.56f, 0.41f), at(0.07f));
            // The round and the tapering hole overlap between 0.64 and 0.68 and form one keyhole.
            p.Circle(at(0.5f, 0.62f), at(0.06f), true);
            return p.Polygon({at(0.475f, 0.64f), at(0.525f, 0.64f), at(0.545f, 0.78f), at(0.455f, 0.78f)}, true);
        }
        case Icon::Arcade:
            return TrophyPath(at);
        case Icon::Like:
            return SuitPath(Suit::Hearts, at(0.5f, 0.52f), at(0.8f));
        case Icon::Home: {
            // The roof's underside peaks at 0.24 and the walls at 0.3, which leaves a thin gap
            // between them.
            Path p = Path().Polygon({at(0.5f, 0.12f), at(0.9f, 0.48f), at(0.78f, 0.48f), at(0.5f, 0.24f), at(0.22f, 0.48f), at(0.1f, 0.48f)});
            p.Polygon({at(0.5f, 0.3f), at(0.76f, 0.53f), at(0.76f, 0.86f), at(0.24f, 0.86f), at(0.24f, 0.53f)});
            p.RoundedRect(at(0.66f, 0.16f), at(0.09f, 0.2f), 0);
            return p.RoundedRect(at(0.43f, 0.6f), at(0.14f, 0.26f), at(0.03f), true);
        }
        case Icon::Play: {
            // Rounded corners from a triangle drawn with a thick round-ended outline around it.
            const Vec2 a = at(0.36f, 0.24f), b = at(0.36f, 0.76f), c = at(0.76f, 0.5f);
            // Half the line width lies outside the triangle, so the shape spans 0.30 to 0.82
            // across.
            const float w = at(0.12f);
            return Path().Polygon({a, b, c}).Line(a, b, w).Line(b, c, w).Line(c, a, w);
        }
        case Icon::Close:
            return Path().Line(at(0.27f, 0.27f), at(0.73f, 0.73f), at(0.14f)).Line(at(0.27f, 0.73f), at(0.73f, 0.27f), at(0.14f));
        case Icon::Retry:
            return RetryPath(at);
        case Icon::ArrowLeft:
            return ChevronPath(at, -1);
        case Icon::ArrowRight:
            return ChevronPath(at, 1);
        // Stars, check boxes, Classic, CardBacks and Rate land here, and IconShape then returns an
        // empty path for them.
        default:
            return Path();
    }
}

// A fresh card with a plus, in front of a second card; a thin gap keeps the two apart.
void DrawNewGame(Surface& s, const Grid& at) {
    const Path behind = Path().RoundedRect(at(0.38f, 0.12f), at(0.44f, 0.58f), at(0.07f));
    // A separate surface again, so that erasing the gap touches only the rear card and its shadow.
    Surface back(s.Width(), s.Height());
    DrawShadowed(back, behind, WHITE);
    const float gap = at(0.05f);
    // These numbers repeat the front card in PlainIconPath, widened by the gap; change both
    // together or the gap becomes uneven.
    back.Erase(Rasterize(Path().RoundedRect({at(0.18f) - gap, at(0.3f) - gap}, {at(0.44f) + 2 * gap, at(0.58f) + 2 * gap},
                                            at(0.07f) + gap),
                         s.Width(), s.Height()));
    s.Draw(back, 0, 0);
    DrawShadowed(s, PlainIconPath(Icon::NewGame, at), WHITE);
}

void DrawCheckBox(Surface& s, const Grid& at, bool checked) {
    const Path box = Path().RoundedRect(at(0.12f, 0.12f), at(0.76f, 0.76f), at(0.17f));
    if (!checked) {
        Path ring = box;
        ring.Append(Path().RoundedRect(at(0.19f, 0.19f), at(0.62f, 0.62f), at(0.11f), true));
        // A faint dark fill over the whole box goes down first, so the open middle stays visible
        // within the white ring.
        s.Fill(Rasterize(box, s.Width(), s.Height()), Paint::Solid(Color::Hex(0x000000, 0.18f)));
        DrawShadowed(s, ring, WHITE);
        return;
    }
    const Mask m = Rasterize(box, s.Width(), s.Height());
    DrawShadowOf(s, m);
    // The gradient runs from 0.12 to 0.88, exactly the box's top and bottom.
    s.Fill(m, Paint::Linear(at(0, 0.12f), Color::Hex(0x6EDB74), at(0, 0.88f), Color::Hex(0x23913A)));
    const Path tick = Path().Line(at(0.3f, 0.52f), at(0.45f, 0.67f), at(0.11f)).Line(at(0.45f, 0.67f), at(0.72f, 0.35f), at(0.11f));
    DrawShadowed(s, tick, WHITE);
}

}  // namespace

// The path is built at the origin and then moved, so topLeft does not affect its proportions.
// Unlike IconImage, no minimum size is applied.
Path IconShape(Icon icon, float side, Vec2 topLeft) { return Moved(PlainIconPath(icon, Grid{side}), topLeft); }

void DrawStar(Surface& s, Vec2 centre, float radius, bool filled) {
    // The larger star shows only as a rim around the smaller one, 0.17 of the radius at the points
    // and 0.075 at the notches.
    const Mask outer = Rasterize(Path().Polygon(StarPoints(centre, radius, radius * 0.425f)), s.Width(), s.Height());
    const Mask inner = Rasterize(Path().Polygon(StarPoints(centre, radius * 0.83f, radius * 0.35f)), s.Width(), s.Height());
    DrawShadowOf(s, outer, 0.3f);
    // Gradient ends are given in radii from the centre: with the centre at 200 and radius 100,
    // -0.915 means y = 108.5. Both ends share x = 0, which keeps the gradient vertical.
    const auto y = [&](float k) { return Vec2{0, centre.y + k * radius}; };
    if (!filled) {
        s.Fill(outer, Paint::Solid(Color::Hex(0xC9D2D8)));
        s.Fill(inner, Paint::Linear(y(-0.915f), Color::Hex(0x56636E), y(0.787f), Color::Hex(0x2F3A44)));
        return;
    }
    s.Fill(outer, Paint::Solid(Color::Hex(0xC86A00)));
    s.Fill(inner, Paint::Linear(y(-0.872f), Color::Hex(0xFFF0A0), y(0.681f), Color::Hex(0xFFA000)));
    // A soft shine across the upper points.
    s.Fill(Rasterize(Path().Ellipse({centre.x - radius * 0.128f, centre.y - radius * 0.362f}, {radius * 0.34f, radius * 0.17f}), s.Width(), s.Height()),
           Paint::Solid(Color::Hex(0xFFFFFF, 0.22f)));
}

Platform::ImagePtr IconImage(Icon icon, int size) {
    // Tiny, zero and negative sizes become 8, so the picture can be larger than asked for.
    size = std::max(size, 8);
    Surface s(size, size);
    const Grid at{static_cast<float>(size)};
    switch (icon) {
        case Icon::StarFilled:
        case Icon::StarEmpty:
            // A star reaches 0.47 up but only about 0.38 down, so its centre sits below the
            // middle: it spans 0.06 to 0.91.
            DrawStar(s, at(0.5f, 0.53f), at(0.47f), icon == Icon::StarFilled);
            break;
        case Icon::Checked:
        case Icon::Unchecked:
            DrawCheckBox(s, at, icon == Icon::Checked);
            break;
        case Icon::NewGame:
            DrawNewGame(s, at);
            break;
        case Icon::Classic:
            DrawClassic(s, at);
            break;
        case Icon::CardBacks:
            DrawCardBacks(s, at);
            break;
        case Icon::Rate:
            DrawRate(s, at);
            break;
        default:
            // The remaining icons are one path in one colour, so the shape that IconShape offers
            // is also what is painted here.
            DrawShadowed(s, PlainIconPath(icon, at), WHITE);
            break;
    }
    return s.ToImage();
}

}  // namespace Art
