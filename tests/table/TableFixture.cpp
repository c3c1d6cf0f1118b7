// The table's test scene.
#include "TableFixture.h"

#include "engine/TableSizing.h"

#include <algorithm>

#include "engine/Config.h"
#include "platform/Camera.h"
#include "table/TableState.h"
#include "tween/Tweener.h"

namespace TableTest {

namespace {

// Builds the scene that the table's tests run in and moves it along a virtual clock. The
// constructor sets the shared draw mode and click setting, then makes camera, model and table in
// that order and runs one frame; the destructor sets these statics again for the next test. A test
// first calls Deal or Lay to fill the table, then touches it through Press, DragTo, Release and
// the taps. Each of these touch steps hands input to the runtime and advances one frame.
Platform::ImagePtr Picture() { return std::make_shared<Platform::Image>(1, 1, 0xFFFFFFFF); }

}  // namespace

TableFixture::TableFixture() {
    SizeReferenceTable();
    GameData::MODEDRAW = GameData::eModeDraw::OneCard;
    Config::IsClickCard = true;
    rt.app.SetScreenSize({800, 1280});
    for (auto& face : art.faces) face = Picture();
    art.backs = {Picture(), Picture(), Picture()};
    art.slot = Picture();
    art.hintGlow = Picture();
    art.stockGlow = Picture();
    art.emptyStock = Picture();

    Platform::World& world = rt.world;
    auto& camera = world.Create("Camera").AddComponent<Platform::Camera>();
    // The size is half the view height in world units, so dividing by 200 makes one unit 100
    // pixels, the scale the expected screen points are computed with.
    camera.orthographicSize = GameData::SCREEN_HEIGHT / 200;
    world.SetMainCamera(&camera);
    model = &world.Create("Model").AddComponent<Compute>();
    model->SetPlayLink(&play);
    table = &Table::Build(world, art);
    table->SetSounds(&sounds);
    table->SetScreenLink(&play);
    Frame();
}

TableFixture::~TableFixture() {
    // These are statics that outlive the fixture, so a value left here would change the tests that
    // follow in the same process.
    Config::IsClickCard = false;
    Config::IsTestWinGame = false;
    GameData::MODEDRAW = GameData::eModeDraw::ThreeCard;
}

void TableFixture::Run(float seconds) {
    // Half a frame of slack absorbs rounding in the summed frame times. Run(0.1f) stops once the
    // clock has passed 0.0917: five frames give 0.0833, the sixth gives 0.1, and no seventh runs.
    const double end = rt.clock.Now() + seconds - FRAME / 2;
    while (rt.clock.Now() < end) Frame();
}

void TableFixture::Deal() {
    table->InitTable();
    table->CHIABAI();
    Run(2.8f);
}

void TableFixture::Lay(const Layout& layout) {
    if (!table->IsBuilt()) {
        table->InitTable();
        Frame();  // the new cards' start handlers run before their first frame
    }
    // Tweens of a deal or move still under way would go on pulling cards away from the places set
    // below; cancelling also drops their completions.
    Tweening::Tweener::CancelAll();
    table->HideHint();
    table->ChiaBai = false;
    model->Reset();
    std::array<bool, GameData::NUMBER_CARD> named{};
    auto place = [&](int code, int collum, int index, bool up) {
        Card& card = CardOf(code);
        card.ResetCard();
        card.SetCollum(collum);
        card.SetIndex(index);
        card.SetIsFlip(up);
        named[code] = true;
    };
    for (int c = 0; c < GameData::NUMBER_COLLUM; ++c) {
        model->Collums[c] = layout.columns[c];
        model->CardFlip[c] = layout.faceDown[c];
        // Indices below the face-down count lie face down: with seven cards and a count of 4,
        // places 0 to 3 are down and 4 to 6 are up.
        for (size_t i = 0; i < layout.columns[c].size(); ++i)
            place(layout.columns[c][i], c, static_cast<int>(i), static_cast<int>(i) >= layout.faceDown[c]);
    }
    for (int j = 0; j < GameData::DESTINATION; ++j) {
        // Foundations are numbered straight after the columns, so foundation 0 is pile 7.
        model->Collums[GameData::NUMBER_COLLUM + j] = layout.foundations[j];
        for (size_t i = 0; i < layout.foundations[j].size(); ++i)
            place(layout.foundations[j][i], GameData::NUMBER_COLLUM + j, static_cast<int>(i), true);
    }
    for (const int code : layout.stock) named[code] = true;
    std::vector<int> stock;
    for (int code = 0; code < GameData::NUMBER_CARD; ++code)
        if (!named[code]) stock.push_back(code);
    // The listed stock cards go last and so lie on top: the last code in layout.stock is the first
    // one drawn.
    stock.insert(stock.end(), layout.stock.begin(), layout.stock.end());
    for (size_t i = 0; i < stock.size(); ++i) {
        Card& card = CardOf(stock[i]);
        card.ResetCard();
        card.Object().SetPosition(Platform::Vec3(model->PositionOrigin));
        card.SetIndex(static_cast<int>(i));
    }
    model->UpdateAllCollum();
    Stock().InitCardDraw(stock);
    Stock().ResetCardDraw();
    table->EnableClick();
    table->EnablekAllCard();
    table->rectange.Reset();
    Frame();
}

void TableFixture::DrawStock() {
    Tap(*StockPoint());
    Run(0.45f);
}

Platform::Vec2 TableFixture::ScreenOf(Platform::Vec3 world) const {
    return rt.world.MainCamera()->WorldToScreen(world);
}

void TableFixture::Press(Platform::Vec2 screen) {
    rt.input.Press(screen);
    Frame();
}

void TableFixture::DragTo(Platform::Vec2 screen) {
    rt.input.Move(screen);
    Frame();
}

void TableFixture::Release() {
    rt.input.Release();
    Frame();
}

void TableFixture::Tap(Platform::Vec2 screen) {
    // Press and release fall in separate frames, so the table sees the finger down before it sees
    // it lifted.
    Press(screen);
    Release();
}

void TableFixture::TapCard(int code) {
    const std::optional<Platform::Vec2> point = CardVisiblePoint(code);
    // A fatal assertion leaves this helper only; the tap is skipped and the calling test goes on
    // with the failure recorded.
    ASSERT_TRUE(point) << "card " << code << " cannot be touched";
    Tap(*point);
}

void TableFixture::ExpectInPlace(int code, int collum, int index) const {
    // Column cards step down by CARD_RATIO per place, while foundation cards share one spot and
    // differ in depth alone.
    const float step = collum < GameData::NUMBER_COLLUM ? GameData::CARD_RATIO * static_cast<float>(index) : 0;
    EXPECT_EQ(CardOf(code).Collum(), collum) << code;
    EXPECT_EQ(CardOf(code).Index(), index) << code;
    EXPECT_FLOAT_EQ(Where(code).x, SlotOf(collum).x) << code;
    EXPECT_NEAR(Where(code).y, SlotOf(collum).y - step, 1e-5) << code;
    EXPECT_FLOAT_EQ(Where(code).z, static_cast<float>(-index)) << code;
}

}  // namespace TableTest
