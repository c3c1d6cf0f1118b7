#include "art/Suit.h"

#include <functional>

namespace Art {

namespace {

using Map = std::function<Vec2(float, float)>;

// A heart of width w (unit space) with its tip at (0, tipY), pointing down (dir 1) or up (dir -1):
// a square on its corner with two round lobes on its upper sides.
void AddHeartShape(Path& p, const Map& at, float size, float w, float tipY, float dir) {
    const float a = w / 2 / 1.2071f;
    const float lobeY = tipY - dir * 1.5f * a;
    // The sides towards the tip bulge a little, as on printed cards.
    const float bulge = 0.16f * a;
    p.MoveTo(at(0, tipY))
        .QuadTo(at(-a / 2 - bulge, tipY - dir * (a / 2 - bulge)), at(-a, tipY - dir * a))
        .LineTo(at(0, tipY - dir * 2 * a))
        .LineTo(at(a, tipY - dir * a))
        .QuadTo(at(a / 2 + bulge, tipY - dir * (a / 2 - bulge)), at(0, tipY))
        .Close();
    p.Circle(at(-a / 2, lobeY), a * 0.70711f * size).Circle(at(a / 2, lobeY), a * 0.70711f * size);
}

// The flared foot of a spade or a club.
void AddStem(Path& p, const Map& at, float topY) {
    p.MoveTo(at(-0.035f, topY))
        .QuadTo(at(-0.03f, 0.40f), at(-0.22f, 0.5f))
        .LineTo(at(0.22f, 0.5f))
        .QuadTo(at(0.03f, 0.40f), at(0.035f, topY))
        .Close();
}

}  // namespace

Path SuitPath(Suit suit, Vec2 centre, float size, bool flipped) {
    const float fy = flipped ? -size : size;
    const Map at = [=](float x, float y) { return Vec2{centre.x + x * size, centre.y + y * fy}; };
    Path p;
    switch (suit) {
        case Suit::Hearts:
            AddHeartShape(p, at, size, 1.0f, 0.457f, 1);
            break;
        case Suit::Diamonds:
            p.MoveTo(at(0, -0.5f))
                .QuadTo(at(0.17f, -0.22f), at(0.41f, 0))
                .QuadTo(at(0.17f, 0.22f), at(0, 0.5f))
                .QuadTo(at(-0.17f, 0.22f), at(-0.41f, 0))
                .QuadTo(at(-0.17f, -0.22f), at(0, -0.5f))
                .Close();
            break;
        case Suit::Clubs: {
            const float r = 0.235f * size;
            p.Circle(at(0, -0.262f), r).Circle(at(-0.262f, 0.07f), r).Circle(at(0.262f, 0.07f), r);
            p.Polygon({at(0, -0.2f), at(-0.2f, 0.1f), at(0, 0.2f), at(0.2f, 0.1f)});
            AddStem(p, at, 0.05f);
            break;
        }
        case Suit::Spades:
            AddHeartShape(p, at, size, 0.92f, -0.5f, -1);
            AddStem(p, at, 0.1f);
            break;
    }
    return p;
}

}  // namespace Art
