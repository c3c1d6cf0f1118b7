// Draws the level map with the software renderer, as the headless game would, and checks where the
// tiles land; with MAP_SHOT_DIR set the frames are also saved there as PNG to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MapFixture.h"
#include "platform/DrawList.h"
#include "platform/SoftwareRenderer.h"
#include "platform/sdl/SdlPng.h"

namespace {

class MapScreenshotTest : public MapFixture, public ::testing::WithParamInterface<Platform::Vec2> {
protected:
    MapScreenshotTest() : MapFixture(GetParam()) {}

    // The tiles drawn whose centres lie on the screen.
    std::vector<Platform::Vec2> TilesOnScreen() const {
        std::vector<Platform::Vec2> out;
        const Platform::Rect screen{GetParam() * 0.5f, GetParam()};
        for (const auto& item : Platform::CollectDrawList(rt.world))
            if (item.image == art.screens.levelTile && screen.Contains(item.rect.centre)) out.push_back(item.rect.centre);
        return out;
    }

    // Saves the frame as MAP_SHOT_DIR/map_<width>_<name>.png when the folder is given.
    void Shot(const std::string& name) {
        const char* dir = std::getenv("MAP_SHOT_DIR");
        if (!dir) return;
        const int w = static_cast<int>(GetParam().x), h = static_cast<int>(GetParam().y);
        Platform::Image frame(w, h);
        Platform::SoftwareRenderer().Draw(Platform::CollectDrawList(rt.world), frame.Pixels(), w, h, w);
        std::string error;
        EXPECT_TRUE(Platform::Sdl::SavePng(frame, std::string(dir) + "/map_" + std::to_string(w) + "_" + name + ".png",
                                           error))
            << error;
    }
};

TEST_P(MapScreenshotTest, TheOpenPageShowsItsTilesAndSlidesThemAway) {
    Start(Progress(5, 10, 13));
    EXPECT_TRUE(TilesOnScreen().empty()) << "the closed map draws nothing on screen";
    root->AllMapData[2][0]->Star = 1;
    root->AllMapData[2][1]->Star = 2;
    Open();
    const auto tiles = TilesOnScreen();
    ASSERT_EQ(tiles.size(), 10u);
    EXPECT_EQ(tiles[0], OnScreen().CurrentLevelList[0]->Button->ScreenRect().centre);
    Shot("open");
    const auto* first = OnScreen().CurrentLevelList[0]->Button;
    Key("right");
    Run(0.1f);
    // Half way the old page has moved right by half a screen and the new one comes in from the left.
    EXPECT_NEAR(first->ScreenRect().centre.x, tiles[0].x + GetParam().x / 2, 1);
    EXPECT_LT(OnScreen().CurrentLevelList[0]->Button->ScreenRect().centre.x, tiles[0].x);
    EXPECT_GT(TilesOnScreen().size(), 0u);
    Shot("slide");
    Run(0.2f);
    EXPECT_EQ(TilesOnScreen().size(), 10u);
    Shot("map1");
}

TEST_P(MapScreenshotTest, APageTheProgressLacksIsEmpty) {
    Start("*+1-3-900*+1-0-0+0-0-0");
    Open();
    EXPECT_EQ(TilesOnScreen().size(), 2u);
    Key("left");
    Run(0.3f);
    EXPECT_TRUE(TilesOnScreen().empty());
    Shot("empty");
}

INSTANTIATE_TEST_SUITE_P(Screens, MapScreenshotTest,
                         ::testing::Values(Platform::Vec2{600, 960}, Platform::Vec2{1080, 1920}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.x)); });

}  // namespace
