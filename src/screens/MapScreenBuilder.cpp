#include "screens/MapScreenBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/ScreenArt.h"
#include "platform/Runtime.h"
#include "screens/LevelController.h"
#include "screens/MapBoxController.h"
#include "screens/MapController.h"
#include "ui/Banner.h"
#include "ui/Layout.h"

namespace Screens {

using Platform::Vec2;
using namespace Ui;

namespace {

// Design pixels.
constexpr float TOP_ROW = 90;          // from the top edge to the centre of Back, the title and Like
constexpr float EDGE = 80;             // from a side to the centre of Back and Like
constexpr float COLUMN_STEP = 200;     // between the centres of two level buttons side by side
constexpr float ROW_STEP = 200;        // between the centres of two rows
constexpr float MARKERS_ABOVE = 150;   // from the bottom edge to the mini map
constexpr float MARKER_STEP = 48;
constexpr float MARKERS_WIDTH = 640;   // the widest the mini map gets, between its end markers
constexpr float ARROW_X = 335;         // the swipe arrows' distance from the centre
constexpr int COLUMNS = 3;

constexpr Platform::Color SHADE = Platform::Color::Hex(0x04160C, 0.35f);
constexpr Platform::Color HINT_INK = Platform::Color::Hex(0xFFFFFF, 0.7f);

// What a level button is made of; copied into the template's builder, which outlives the scene
// builder's art.
struct LevelButtonArt {
    Platform::ImagePtr tile;
    Platform::ImagePtr lock;
    Platform::ImagePtr star;
    Art::LevelTileSpots spots;
    float side;  // pixels
};

// One level button: the tile, its number, three stars and the lock cover, all hidden until filled.
void BuildLevelButton(Platform::GameObject& o, const LevelButtonArt& a) {
    auto parts = Ui::Button(o, "button", {}, {a.side, a.side}, a.tile, nullptr, "", 0);
    parts.button->controlName.clear();  // named when its page is filled and on screen
    auto& face = parts.button->gameObject();
    auto& level = o.AddComponent<LevelController>();
    level.Button = parts.button;
    const float digits = a.spots.numberHeight / 0.73f;  // the font's line height for digits that tall
    level.LevelText = &Label(face, "number", a.spots.number, {a.side, digits}, "", static_cast<int>(digits),
                             TITLE_INK, true);
    const float star = static_cast<float>(a.spots.starSize);
    for (int i = 0; i < 3; ++i) {
        auto& s = Picture(face, "star" + std::to_string(i), a.spots.stars[i], {star, star}, a.star, {1, 1, 1, 0});
        s.raycastTarget = false;
        level.StarList.push_back(&s);
    }
    level.Block = &Picture(face, "block", {}, {a.side, a.side}, a.lock, {1, 1, 1, 0});
    level.Block->raycastTarget = false;
    parts.button->AddListener([&level] { level.OnThisLevelClick(); });
}

// Where the level buttons go: rows of COLUMNS around `centre`, filled from the top left, a short last row
// centred. Rows close up when there are too many for `height` (pixels between the top and bottom centres).
struct Grid {
    Vec2 centre;
    Vec2 step;  // the largest steps between centres
    float height;

    Vec2 Place(int index, int count) const {
        const int rows = (count + COLUMNS - 1) / COLUMNS;
        const float rowStep = rows > 1 ? std::min(step.y, height / (rows - 1)) : 0;
        const int row = index / COLUMNS;
        const int inRow = std::min(COLUMNS, count - row * COLUMNS);
        return {centre.x + (index % COLUMNS - (inRow - 1) / 2.0f) * step.x,
                centre.y + ((rows - 1) / 2.0f - row) * rowStep};
    }
};

Vec2 SizeOf(const Platform::ImagePtr& image) {
    return {static_cast<float>(image->Width()), static_cast<float>(image->Height())};
}

// A square button with an icon on a coloured face.
Platform::UiButton& SquareButton(Platform::GameObject& parent, const std::string& controlName, Vec2 at,
                                const Art::ArtSet& art, Art::ButtonStyle style, Art::Icon icon) {
    // Sized so that the icon is drawn at the size it was made.
    const float side = std::round(art.icons[static_cast<size_t>(icon)]->Width() / 0.7f);
    const int face = static_cast<int>(side);
    auto parts = Ui::Button(parent, controlName, at, {side, side}, Art::ButtonBackground(face, face, style),
                            IconOf(art, icon), "", 0);
    return *parts.button;
}

// One page: the title and the template button; the other buttons are cloned from it at start.
MapBoxController& BuildPage(Platform::GameObject& root, const std::string& name, const Layout& l,
                            const LevelButtonArt& buttonArt, const Grid& grid, float titleY) {
    auto& page = Object(root, name, {});
    auto& box = page.AddComponent<MapBoxController>();
    box.Level = &Label(page, "title", {0, titleY}, l.Px(420, 80), MapBoxController::Title(1), l.Font(60), TITLE_INK,
                       true);
    box.CloneTemplate = [buttonArt](Platform::GameObject& o) { BuildLevelButton(o, buttonArt); };
    auto& first = Object(page, "level", grid.centre);
    BuildLevelButton(first, buttonArt);
    box.Template = &first;
    box.PlaceButton = [grid](Platform::GameObject& button, int index, int count) {
        const Vec2 at = grid.Place(index, count);
        button.SetLocalPosition({at.x, at.y, 0});
    };
    return box;
}

}  // namespace

MapController& BuildMapScreen(Platform::GameObject& canvas, const Art::ArtSet& art, int mapNumber) {
    const Vec2 screen = Platform::Runtime::Get().app.ScreenSize();
    const Layout l(screen);
    auto& panel = Ui::Group(canvas, "map");
    auto& root = panel.gameObject();
    auto& map = canvas.world().Create("MapController").AddComponent<MapController>();
    map.Map = &panel;

    // The felt at its own size (it may overhang the screen), a little darker so that the tiles stand out.
    Picture(root, "background", {}, art.feltSize, art.felt);
    Picture(root, "shade", {}, screen, nullptr, SHADE);

    const float topRow = l.Top() - l.Px(TOP_ROW);
    // Above the banner's strip at the bottom.
    const float markersY = l.Bottom() + l.Px(Ui::BANNER_HEIGHT + MARKERS_ABOVE);
    const float tile = SizeOf(art.screens.levelTile).x;
    // Between the title row and the mini map, with a tile's room to spare.
    const float gridTop = topRow - l.Px(TOP_ROW), gridBottom = markersY + l.Px(40);
    const Grid grid{{0, (gridTop + gridBottom) / 2}, l.Px(COLUMN_STEP, ROW_STEP), gridTop - gridBottom - tile};

    const LevelButtonArt buttonArt{art.screens.levelTile, art.screens.levelLock, art.screens.levelStarFilled,
                                   Art::LevelTileLayout(static_cast<int>(tile)), tile};
    map.MapBox1 = &BuildPage(root, "page1", l, buttonArt, grid, topRow);
    map.MapBox2 = &BuildPage(root, "page2", l, buttonArt, grid, topRow);
    map.MapBox2->gameObject().SetLocalPosition({l.Px(MapController::PAGE_OFFSET), 0, 0});

    // Back, Like and the swipe arrows stay while the pages slide under them.
    auto& back = SquareButton(root, "map.back", {l.Left() + l.Px(EDGE), topRow}, art, Art::ButtonStyle::Blue,
                             Art::Icon::Back);
    back.AddListener([&map] { map.OnBackClick(); });
    auto& like = SquareButton(root, "map.like", {l.Right() - l.Px(EDGE), topRow}, art, Art::ButtonStyle::Red,
                             Art::Icon::Like);
    like.AddListener([&map] { map.OnLikeClick(); });
    const auto& left = IconOf(art, Art::Icon::ArrowLeft);
    const auto& right = IconOf(art, Art::Icon::ArrowRight);
    const Platform::Color arrowInk{1, 1, 1, 0.85f};
    map.ArrowPrevious =
        &Picture(root, "arrow.previous", {-l.Px(ARROW_X), grid.centre.y}, SizeOf(left), left, arrowInk).gameObject();
    map.ArrowNext =
        &Picture(root, "arrow.next", {l.Px(ARROW_X), grid.centre.y}, SizeOf(right), right, arrowInk).gameObject();

    // The mini map: a faint dot for every map, and over each the bright marker shown for the open one.
    auto& markers = Object(root, "minimap", {0, markersY});
    const Vec2 dot = SizeOf(art.screens.pageDotActive);
    // Many maps close the row up so that it stays on the screen.
    const float step = l.Px(std::min(MARKER_STEP, MARKERS_WIDTH / std::max(mapNumber - 1, 1)));
    for (int k = 0; k < mapNumber; ++k) {
        const Vec2 at{(k - (mapNumber - 1) / 2.0f) * step, 0};
        Picture(markers, "dot" + std::to_string(k + 1), at, dot, art.screens.pageDotInactive);
        map.MiniMap.push_back(
            &Picture(markers, "marker" + std::to_string(k + 1), at, dot, art.screens.pageDotActive).gameObject());
    }
    Label(root, "hint", {0, markersY - l.Px(60)}, l.Px(600, 40), "Swipe to change map", l.Font(28), HINT_INK);
    return map;
}

}  // namespace Screens
