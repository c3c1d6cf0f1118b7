// Touch dispatch: the front-most hit area takes a touch; UI that catches touches shields the table;
// a button clicks only when released over itself while pressable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/HitArea.h"
#include "platform/Panel.h"
#include "platform/Runtime.h"
#include "platform/UiButton.h"
#include "platform/UiImage.h"

using namespace Platform;

namespace {

// Builds a small world with a camera, cards and a canvas, feeds it scripted presses, moves and
// releases, and checks who received them. Cards write their touch callbacks to the fixture's log,
// and the button counts its clicks, so a touch that got through or was held back shows in one of
// the two. Input takes effect only when a frame runs, so a press and its release need a frame
// each.
constexpr float FRAME = 1 / 60.f;

struct Touchable : Component {
    std::vector<std::string>* log = nullptr;
    void OnMouseDown() override { log->push_back(gameObject().Name() + ".down"); }
    void OnMouseDrag() override { log->push_back(gameObject().Name() + ".drag"); }
    void OnMouseUp() override { log->push_back(gameObject().Name() + ".up"); }
};

struct TouchTest : ::testing::Test {
    Runtime rt;
    std::vector<std::string> log;

    TouchTest() {
        rt.app.SetScreenSize({800, 1280});
        auto& cam = rt.world.Create("camera").AddComponent<Camera>();
        // Half the visible height in world units: 6.4 up and down for 1280 px, so one unit is 100
        // px and the world origin sits at touch point (400, 640).
        cam.orthographicSize = 1280 / 200.f;
        rt.world.SetMainCamera(&cam);
    }
    GameObject& Card(const std::string& name, Vec3 at) {
        auto& o = rt.world.Create(name);
        o.SetPosition(at);
        // At 100 px per unit a card at the origin covers x 350 to 450 and y 570 to 710.
        o.AddComponent<HitArea>().size = {1, 1.4f};
        o.AddComponent<Touchable>().log = &log;
        return o;
    }
    void Frame() { rt.Frame(FRAME); }
    void Tap(Vec2 p) {
        rt.input.Press(p);
        Frame();
        rt.input.Release();
        Frame();
    }
};

TEST_F(TouchTest, FrontMostAreaGetsPressThenADragEveryFrameThenRelease) {
    Card("back", {0, 0, 0});
    // The lower z is nearer the camera. This card covers x 370 to 470, so x = 420 lies on both.
    Card("front", {0.2f, 0, -1});
    Frame();
    rt.input.Press({420, 640});  // world (0.2, 0): over both
    Frame();
    Frame();  // held, not moved: still a drag
    // x = 500 is past the front card's right edge at 470, yet the drag and the release still go to
    // the card that took the press.
    rt.input.Move({500, 600});
    Frame();
    rt.input.Release();
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"front.down", "front.drag", "front.drag", "front.up"}));
}

TEST_F(TouchTest, DisabledAreaAndEdgesAreRespected) {
    auto& card = Card("card", {0, 0, 0});
    Frame();
    Tap({400 + 50, 640});  // exactly on the right edge (half a card = 50 px)
    EXPECT_EQ(log.size(), 2u);
    Tap({400 + 51, 640});
    // The log is never cleared here, so a count still at 2 means the later taps added nothing.
    EXPECT_EQ(log.size(), 2u);
    card.GetComponent<HitArea>()->SetEnabled(false);
    Tap({400, 640});
    EXPECT_EQ(log.size(), 2u);
}

struct UiTouchTest : TouchTest {
    GameObject& canvas = rt.world.Create("canvas");
    Panel* panel = nullptr;
    UiButton* button = nullptr;
    int clicks = 0;

    UiTouchTest() {
        canvas.AddComponent<Canvas>();
        auto& p = rt.world.Create("panel", &canvas);
        panel = &p.AddComponent<Panel>();
        p.AddComponent<UiImage>().size = {800, 1280};
        auto& b = rt.world.Create("button", &p);
        // Local y points up while touch y points down, so the button's centre is at touch y 640 +
        // 300 = 940 and it covers y 900 to 980.
        b.SetLocalPosition({0, -300, 0});  // 300 px below the centre
        button = &b.AddComponent<UiButton>();
        button->size = {200, 80};
        button->AddListener([this] { ++clicks; });
        Card("card", {0, 0, 0});
        Frame();
    }
};

TEST_F(UiTouchTest, PanelThatCatchesTouchesShieldsTheTable) {
    Tap({400, 640});
    EXPECT_TRUE(log.empty());
    panel->catchTouches = false;
    Tap({400, 640});
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(UiTouchTest, ButtonClicksOnlyWhenReleasedOverItWhilePressable) {
    Tap({400, 940});
    EXPECT_EQ(clicks, 1);
    rt.input.Press({400, 940});
    Frame();
    rt.input.Move({400, 500});
    // Moved and released within one frame: the release must be judged at the new point, y = 500,
    // not where the press began.
    rt.input.Release();
    Frame();
    EXPECT_EQ(clicks, 1);  // slid off before release
    button->interactable = false;
    Tap({400, 940});
    // The other half of the rule: the button is switched on again, but its panel is not, and that
    // alone must stop the click.
    panel->interactable = false;
    button->interactable = true;
    Tap({400, 940});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log.empty());  // a button that does nothing still takes the touch
}

}  // namespace
