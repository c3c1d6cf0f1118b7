// What a frame shows: sprites back to front by depth, then the UI; the camera's conversions.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/DrawList.h"
#include "platform/Panel.h"
#include "platform/Runtime.h"
#include "platform/SpriteRenderer.h"
#include "platform/UiImage.h"

using namespace Platform;

namespace {

// Builds a small world with one orthographic camera on an 800 by 1280 screen, then checks the draw
// items collected from it and the camera's conversions in both directions. Sprites and UI go into
// the fixture's Runtime, and CollectDrawList turns that world into a list without rendering a
// pixel. The last test stands outside the fixture and checks which addresses reach the URL opener.
struct RenderOrderTest : ::testing::Test {
    Runtime rt;
    Camera* cam = nullptr;
    RenderOrderTest() {
        rt.app.SetScreenSize({800, 1280});
        cam = &rt.world.Create("camera").AddComponent<Camera>();
        // Half the visible height in world units: 12.8 units over 1280 pixels make 100 pixels per
        // unit, the scale the conversion test counts on.
        cam->orthographicSize = 6.4f;
        rt.world.SetMainCamera(cam);
    }
    ImagePtr Sprite(const std::string& name, Vec3 at) {
        auto img = std::make_shared<Image>(100, 140);
        auto& o = rt.world.Create(name);
        o.SetPosition(at);
        o.AddComponent<SpriteRenderer>().sprite = img;
        return img;
    }
};

TEST_F(RenderOrderTest, SmallerDepthIsDrawnLaterAndUiComesLast) {
    auto front = Sprite("front", {0, 0, -5});
    auto back = Sprite("back", {0, 0, 3});
    auto mid = Sprite("mid", {0, 0, 0});
    auto& canvas = rt.world.Create("canvas");
    canvas.AddComponent<Canvas>();
    auto& panel = rt.world.Create("panel", &canvas);
    panel.AddComponent<Panel>().alpha = 0.5f;
    panel.AddComponent<UiImage>().color = Color::Hex(0xFF0000);
    const DrawList list = CollectDrawList(rt.world);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].image, back);
    EXPECT_EQ(list[1].image, mid);
    EXPECT_EQ(list[2].image, front);
    // The panel's UiImage has no picture, so a null image marks its item; its alpha is the panel's
    // 0.5 times the opaque red's 1.
    EXPECT_EQ(list[3].image, nullptr);
    EXPECT_FLOAT_EQ(list[3].color.a, 0.5f);
    panel.SetActive(false);
    EXPECT_EQ(CollectDrawList(rt.world).size(), 3u);
}

TEST_F(RenderOrderTest, OneWorldUnitIsOneHundredPixelsAroundTheScreenCentre) {
    EXPECT_EQ(cam->WorldToScreen({0, 0, 0}), (Vec2{400, 640}));
    // World y grows upwards and screen y downwards, so one unit up takes y from 640 to 540.
    EXPECT_EQ(cam->WorldToScreen({1, 1, 0}), (Vec2{500, 540}));
    const Vec3 w = cam->ScreenToWorld({0, 0});
    EXPECT_FLOAT_EQ(w.x, -4);
    EXPECT_FLOAT_EQ(w.y, 6.4f);
    Sprite("card", {1, 1, 0});
    const DrawList list = CollectDrawList(rt.world);
    EXPECT_EQ(list[0].rect.size, (Vec2{100, 140}));
}

TEST(ApplicationTest, OpensOnlyPlainWebAddresses) {
    Runtime rt;
    std::vector<std::string> opened;
    rt.app.SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    EXPECT_TRUE(rt.app.OpenURL("https://play.google.com/store/apps/details?id=x"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "http://x\"; rm -rf /", ""})
        EXPECT_FALSE(rt.app.OpenURL(bad)) << bad;
    // The opener ran once, for the accepted address, so the refused ones were stopped before
    // reaching it.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
