// The table's part of the script driver's state line, in screen pixels (origin top-left, y down).
#include "table/TableState.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Compute.h"
#include "platform/Camera.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "table/Table.h"

using nlohmann::json;
using Platform::Rect;
using Platform::Vec2;

namespace {

// Runtime::Get is reached only once Exists has confirmed a runtime. A null camera is a normal
// result: the state line then carries no screen rectangles, and the point functions return none.
const Platform::Camera* MainCamera() {
    return Platform::Runtime::Exists() ? Platform::Runtime::Get().world.MainCamera() : nullptr;
}

// A renderer's drawn rectangle in screen pixels.
Rect ScreenRect(const Platform::SpriteRenderer& renderer, const Platform::Camera& camera) {
    // The size goes from world units to pixels, and the position becomes the rectangle's centre,
    // not its corner.
    const Vec2 size = renderer.WorldSize() * camera.PixelsPerUnit();
    return {camera.WorldToScreen(renderer.gameObject().Position()), size};
}

// A fully transparent renderer counts as not shown, so such a card hides nothing behind it and has
// no visible point of its own.
bool IsShown(const Platform::SpriteRenderer* renderer) {
    return renderer && renderer->IsActiveAndEnabled() && renderer->sprite && renderer->color.a > 0;
}

json RectJson(const Rect& r) {
    return {{"x", r.centre.x}, {"y", r.centre.y}, {"w", r.size.x}, {"h", r.size.y}};
}

// Without a camera or a renderer the entry simply lacks x, y, w and h; the other keys are still
// there.
json CardJson(const Card& card, const Platform::Camera* camera) {
    json j = {{"code", card.Value()},
              {"pile", card.Collum()},
              {"index", card.Index()},
              {"up", card.IsFlip()},
              {"depth", card.Object().Position().z},
              {"hit", card.IsInteractable()},
              {"hint", card.IsHintShown()},
              {"back", card.IndexCardBack}};
    if (camera && card.Renderer()) j.update(RectJson(ScreenRect(*card.Renderer(), *camera)));
    return j;
}

// Either pointer may be null: the four keys are written all the same, with empty piles.
// Foundations are plain lists of codes, while a column also tells for each card whether it is face
// up.
void AddPiles(json& state, const Compute* model, const Table* table) {
    json columns = json::array();
    json foundations = json::array();
    for (int c = 0; c < GameData::TOTAL_COLLUM; ++c) {
        // Takes the place of a pile when there is no model. Being empty, it also keeps the column
        // loop below from reading model->CardFlip through a null pointer.
        const std::vector<int> none;
        const std::vector<int>& pile = model ? model->Collums[c] : none;
        if (Pile::IsFoundation(c)) {
            foundations.push_back(pile);
            continue;
        }
        json column = json::array();
        // CardFlip[c] counts the face-down cards at the bottom of the column: with 2 of them in a
        // pile of five, indexes 0 and 1 are down and 2 to 4 are up.
        for (size_t i = 0; i < pile.size(); ++i)
            column.push_back({{"code", pile[i]}, {"up", static_cast<int>(i) >= model->CardFlip[c]}});
        columns.push_back(std::move(column));
    }
    state["columns"] = std::move(columns);
    state["foundations"] = std::move(foundations);
    state["stock"] = table ? table->GetListCardResult() : std::vector<int>{};
    state["waste"] = table ? table->GetListCarDrawed() : std::vector<int>{};
}

void AddObjects(json& state, const Table* table, const Platform::Camera* camera) {
    json cards = json::array();
    json slots = json::array();
    json stock = json::object();
    if (table && table->IsBuilt()) {
        for (const Card* card : table->Cards) cards.push_back(CardJson(*card, camera));
        for (const Platform::GameObject* slot : table->BG) {
            const auto* renderer = slot->GetComponent<Platform::SpriteRenderer>();
            if (camera && renderer) slots.push_back(RectJson(ScreenRect(*renderer, *camera)));
        }
    }
    if (const DrawCard* draw = table ? table->GetCardDraw() : nullptr) {
        // The rectangle is assigned before the other keys because the assignment replaces the
        // whole object.
        if (camera && draw->Renderer()) stock = RectJson(ScreenRect(*draw->Renderer(), *camera));
        stock["hit"] = draw->IsDrawEnabled();
        stock["empty"] = draw->ShowsEmptyStock();
        stock["hint"] = draw->IsHintShown();
    }
    state["cards"] = std::move(cards);
    state["stockPile"] = std::move(stock);
    state["slots"] = std::move(slots);
}

// Strict comparisons: rectangles that only touch do not overlap. Two 60 wide with centres 60 apart
// give 60 < 60, which is false.
bool Overlap(const Rect& a, const Rect& b) {
    return std::fabs(a.centre.x - b.centre.x) < (a.size.x + b.size.x) / 2 &&
           std::fabs(a.centre.y - b.centre.y) < (a.size.y + b.size.y) / 2;
}

// Whether `other` is drawn in front of `card` (the smaller depth; on a tie the later-made object).
bool InFront(const Card& other, const Card& card) {
    const float a = other.Object().Position().z;
    const float b = card.Object().Position().z;
    return a < b || (a == b && other.Value() > card.Value());
}

// The largest part of `area` that none of `covers` reaches, on the grid their edges cut it into.
std::optional<Rect> LargestUncovered(const Rect& area, const std::vector<Rect>& covers) {
    // For an area 100 wide and 140 high from (0, 0), under a cover of the same size shifted 30
    // down, xs is 0, 100 and ys is 0, 30, 140. The lower cell is covered, so the result is the
    // strip 100 by 30 centred at (50, 15).
    const float left = area.centre.x - area.size.x / 2, right = area.centre.x + area.size.x / 2;
    const float top = area.centre.y - area.size.y / 2, bottom = area.centre.y + area.size.y / 2;
    std::vector<float> xs{left, right}, ys{top, bottom};
    for (const Rect& c : covers) {
        // Only edges strictly inside the area cut it; an edge outside would stretch the grid
        // beyond the card.
        for (const float x : {c.centre.x - c.size.x / 2, c.centre.x + c.size.x / 2})
            if (x > left && x < right) xs.push_back(x);
        for (const float y : {c.centre.y - c.size.y / 2, c.centre.y + c.size.y / 2})
            if (y > top && y < bottom) ys.push_back(y);
    }
    for (auto* edges : {&xs, &ys}) {
        std::sort(edges->begin(), edges->end());
        // Equal edges would make cells of no width. An area of zero size shrinks to a single edge
        // here, so there are no cells and the result is empty.
        edges->erase(std::unique(edges->begin(), edges->end()), edges->end());
    }
    const size_t nx = xs.size() - 1, ny = ys.size() - 1;
    // Testing the middle is enough: no cover's edge runs through the inside of a cell, so a cell
    // is either wholly covered or wholly free.
    auto free = [&](size_t i, size_t k) {
        const Vec2 mid{(xs[i] + xs[i + 1]) / 2, (ys[k] + ys[k + 1]) / 2};
        return std::none_of(covers.begin(), covers.end(), [&](const Rect& c) { return c.Contains(mid); });
    };
    // Every block of cells [i0, i1) x [k0, k1) that is free throughout; the grid holds a few cells.
    std::optional<Rect> best;
    float bestArea = 0;
    for (size_t i0 = 0; i0 < nx; ++i0)
        for (size_t k0 = 0; k0 < ny; ++k0)
            for (size_t i1 = i0 + 1; i1 <= nx; ++i1)
                for (size_t k1 = k0 + 1; k1 <= ny; ++k1) {
                    bool clear = true;
                    for (size_t i = i0; i < i1 && clear; ++i)
                        for (size_t k = k0; k < k1 && clear; ++k) clear = free(i, k);
                    const float w = xs[i1] - xs[i0], h = ys[k1] - ys[k0];
                    // On equal areas the block found first stays, so the same layout gives the
                    // same point.
                    if (!clear || w * h <= bestArea) continue;
                    bestArea = w * h;
                    best = Rect{{(xs[i0] + xs[i1]) / 2, (ys[k0] + ys[k1]) / 2}, {w, h}};
                }
    return best;
}

}  // namespace

void AddTableState(json& state) {
    const Table* table = Table::GetInstance();
    AddPiles(state, Compute::GetInstance(), table);
    AddObjects(state, table, MainCamera());
}

std::optional<Vec2> CardVisiblePoint(int code) {
    const Table* table = Table::GetInstance();
    const Platform::Camera* camera = MainCamera();
    // Cards holds null pointers until the table is built, and the code is used as an index into
    // it, so both are checked before the lookup.
    if (!table || !table->IsBuilt() || !camera || code < 0 || code >= GameData::NUMBER_CARD) return std::nullopt;
    const Card& card = *table->Cards[code];
    if (!IsShown(card.Renderer())) return std::nullopt;
    const Rect area = ScreenRect(*card.Renderer(), *camera);
    std::vector<Rect> covers;
    auto cover = [&](const Platform::SpriteRenderer& renderer) {
        const Rect r = ScreenRect(renderer, *camera);
        // Dropping rectangles that miss the card keeps the grid small; the block search grows
        // steeply with the number of edges.
        if (Overlap(r, area)) covers.push_back(r);
    };
    for (const Card* other : table->Cards)
        if (other != &card && IsShown(other->Renderer()) && InFront(*other, card)) cover(*other->Renderer());
    // The stock image lies in front of every stock card.
    if (const DrawCard* draw = table->GetCardDraw();
        draw && IsShown(draw->Renderer()) && draw->gameObject().Position().z < card.Object().Position().z)
        cover(*draw->Renderer());
    const std::optional<Rect> part = LargestUncovered(area, covers);
    if (!part) return std::nullopt;
    // The centre of the uncovered part, not of the card: in a fanned column the card's own centre
    // usually lies under the next card.
    return part->centre;
}

// Needs the stock, its renderer and a camera, but looks at neither visibility nor covering cards.
// Whether the stock takes a press is told by "hit" in the state line.
std::optional<Vec2> StockPoint() {
    const Table* table = Table::GetInstance();
    const Platform::Camera* camera = MainCamera();
    const DrawCard* draw = table ? table->GetCardDraw() : nullptr;
    if (!draw || !camera || !draw->Renderer()) return std::nullopt;
    return ScreenRect(*draw->Renderer(), *camera).centre;
}
