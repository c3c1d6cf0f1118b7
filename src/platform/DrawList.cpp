/*
 * Turns the world's current state into a flat list of rectangles, painted from first to last.
 * Sprites go in first, sorted by depth and converted to screen pixels by the main camera; UI
 * elements follow, so they cover every sprite. Without a main camera the sprites are left out and
 * the UI is still listed.
 */
#include "platform/DrawList.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"
#include "platform/UiText.h"
#include "platform/World.h"

namespace Platform {

namespace {

void CollectUi(const GameObject& o, std::vector<UiElement*>& out) {
    // Returning here prunes the whole subtree, so children of a switched-off object are not
    // visited.
    if (o.Destroyed() || !o.ActiveSelf()) return;
    for (auto& c : o.Components())
        if (auto* e = dynamic_cast<UiElement*>(c.get()); e && e->Enabled()) out.push_back(e);
    // Children come after their parent's own elements and so are drawn over them.
    for (auto* child : o.Children()) CollectUi(*child, out);
}

// Where a text picture lands inside its element's rectangle.
Rect TextRect(const UiText& t, const Image& img, Rect box) {
    // The picture is scaled by height alone, which keeps its proportions: a box 120 high for a
    // t.size.y of 60 gives 2, so a 200 x 40 picture covers 400 x 80.
    const float scale = box.size.y > 0 && t.size.y > 0 ? box.size.y / t.size.y : 1;
    const Vec2 sz{img.Width() * scale, img.Height() * scale};
    float cx = box.centre.x;
    // With a box centred at 300 and 400 wide, a picture 100 wide gets 300 - 200 + 50 = 150, so
    // both left edges lie at 100.
    if (t.align == TextAlign::Left) cx = box.centre.x - box.size.x / 2 + sz.x / 2;
    if (t.align == TextAlign::Right) cx = box.centre.x + box.size.x / 2 - sz.x / 2;
    return {{cx, box.centre.y}, sz};
}

}  // namespace

std::vector<UiElement*> UiElementsInDrawOrder(const World& world) {
    std::vector<Canvas*> canvases;
    world.ForEach<Canvas>([&](Canvas& c) { canvases.push_back(&c); });
    // Stable, so canvases with equal sortOrder keep the order in which ForEach gave them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    std::vector<UiElement*> out;
    for (auto* c : canvases) CollectUi(c->gameObject(), out);
    return out;
}

DrawList CollectDrawList(const World& world) {
    DrawList list;
    if (const Camera* cam = world.MainCamera()) {
        struct Entry {
            float depth;
            DrawItem item;
        };
        std::vector<Entry> sprites;
        const float ppu = cam->PixelsPerUnit();
        world.ForEach<SpriteRenderer>([&](SpriteRenderer& s) {
            if (!s.sprite || s.color.a <= 0) return;
            const Vec3 p = s.gameObject().Position();
            const Vec2 size = s.WorldSize();
            sprites.push_back({p.z, DrawItem{s.sprite, s.color, {cam->WorldToScreen(p), size * ppu}, 1}});
        });
        // Larger depth is further away: draw it first.
        std::stable_sort(sprites.begin(), sprites.end(),
                         [](const Entry& a, const Entry& b) { return a.depth > b.depth; });
        for (auto& e : sprites) list.push_back(std::move(e.item));
    }
    for (UiElement* e : UiElementsInDrawOrder(world)) {
        const float alpha = e->GroupAlpha();
        if (alpha <= 0) continue;
        const Rect box = e->ScreenRect();
        if (auto* img = dynamic_cast<UiImage*>(e)) {
            Color c = img->color;
            c.a *= alpha;
            // A fill above 1 is cut to 1, and an empty or fully transparent image adds no item.
            if (c.a > 0 && img->fillAmount > 0) list.push_back({img->sprite, c, box, std::min(1.0f, img->fillAmount)});
        } else if (auto* text = dynamic_cast<UiText*>(e)) {
            ImagePtr pic = text->Rendered();
            Color c = text->color;
            c.a *= alpha;
            if (pic && c.a > 0) list.push_back({pic, c, TextRect(*text, *pic, box), 1});
        }
    }
    return list;
}

}  // namespace Platform
