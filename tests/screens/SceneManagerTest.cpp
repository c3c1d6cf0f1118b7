// The root's saved progress: the first run's defaults, best times, draw mode, card back and the
// recording of arcade wins.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameData.h"
#include "platform/Runtime.h"
#include "platform/UiImage.h"
#include "screens/PlayGameController.h"
#include "screens/SceneManager.h"
#include "screens/UserProgress.h"

namespace {

// Works on a bare runtime with a single SceneManager, without the main scene. Stored preferences
// that the root reads when it wakes must be set before MakeRoot. The tests then call the root
// directly and compare both its answers and the stored keys.
class SceneManagerTest : public ::testing::Test {
protected:
    // A root on its own object, woken like the scene wakes it.
    SceneManager& MakeRoot() {
        // The world owns the component, so the reference holds only until its object is destroyed.
        // WakeNewComponents runs the wake-up at once, without a frame.
        auto& root = rt.world.Create("SceneManager").AddComponent<SceneManager>();
        rt.world.WakeNewComponents();
        return root;
    }
    // Writes the keys behind the root's back. The tests call it after MakeRoot too, which works
    // because the root goes back to the store for the best times.
    void SetTop(int a, int b, int c) {
        rt.prefs.SetInt("TOP_SCORE1", a);
        rt.prefs.SetInt("TOP_SCORE2", b);
        rt.prefs.SetInt("TOP_SCORE3", c);
    }

    Platform::Runtime rt;
};

TEST_F(SceneManagerTest, FirstRunWritesTheDefaultsAndLaterRunsRewriteNothing) {
    SceneManager& root = MakeRoot();
    EXPECT_EQ(rt.prefs.GetInt("GAME_MODE"), 1);
    // The fallback is -1 because the expected default is 0, which a missing key could otherwise
    // imitate.
    EXPECT_EQ(rt.prefs.GetInt("CARD_BACK", -1), 0);
    EXPECT_EQ(rt.prefs.GetString("USER_DATA"), UserProgress::Fresh(5, 10));
    EXPECT_EQ(root.GetTopScore(), (std::vector<int>{10000, 10000, 10000}));
    EXPECT_EQ(root.AllMapData.size(), 5u);

    // A later run with changed values keeps them.
    rt.prefs.SetInt("GAME_MODE", 3);
    rt.prefs.SetInt("CARD_BACK", 4);
    // One map with two levels, much shorter than a fresh progress. It must be kept as it is and
    // not filled up. The 3 in its first record comes back below as Star.
    rt.prefs.SetString("USER_DATA", "*+1-3-9000+1-0-0");
    SetTop(75, 10000, 10000);
    // The frame after Destroy lets the old root go before the second one is made, as between two
    // runs of the app.
    root.gameObject().Destroy();
    rt.Frame(1 / 60.f);
    SceneManager& again = MakeRoot();
    EXPECT_EQ(rt.prefs.GetInt("GAME_MODE"), 3);
    EXPECT_EQ(rt.prefs.GetInt("CARD_BACK"), 4);
    EXPECT_EQ(rt.prefs.GetString("USER_DATA"), "*+1-3-9000+1-0-0");
    EXPECT_EQ(again.GetTopScore(), (std::vector<int>{75, 10000, 10000}));
    EXPECT_EQ(again.AllMapData.at(1).at(0)->Star, 3);
}

TEST_F(SceneManagerTest, AnUnreadableProgressIsReplacedByAFreshOne) {
    // The x stands where a number belongs, so the text cannot be parsed. The whole progress is
    // then replaced, not just the bad record.
    rt.prefs.SetString("USER_DATA", "*+1-0-x");
    SceneManager& root = MakeRoot();
    EXPECT_EQ(rt.prefs.GetString("USER_DATA"), UserProgress::Fresh(5, 10));
    ASSERT_EQ(root.AllMapData.size(), 5u);
    EXPECT_FALSE(root.AllMapData.at(1).at(0)->IsLock);
}

TEST_F(SceneManagerTest, BestTimesKeepTheThreeFastestInOrder) {
    SceneManager& root = MakeRoot();
    SetTop(100, 200, 10000);
    struct Step {
        int time;
        std::vector<int> after;
    };
    // The steps build on each other, so their order matters. 150 goes between 100 and 200 and
    // pushes out the empty place. A second 150 is kept as a tie and drops 200. Then 200 is too
    // slow to enter, 50 moves the rest down, and 10000 changes nothing.
    const Step steps[] = {{150, {100, 150, 200}},
                          {150, {100, 150, 150}},
                          {200, {100, 150, 150}},
                          {50, {50, 100, 150}},
                          {10000, {50, 100, 150}}};
    for (const Step& s : steps) {
        root.SaveTopScore(s.time);
        EXPECT_EQ(root.GetTopScore(), s.after) << "after " << s.time;
    }
    // In an empty list 10000 cannot be told from an empty place, so 9999 is the slowest whole
    // second that still enters.
    SetTop(10000, 10000, 10000);
    root.SaveTopScore(10000);
    EXPECT_EQ(root.GetTopScore(), (std::vector<int>{10000, 10000, 10000}));
    root.SaveTopScore(9999);
    EXPECT_EQ(root.GetTopScore(), (std::vector<int>{9999, 10000, 10000}));
}

TEST_F(SceneManagerTest, DrawModeIsStoredOnlyWhenItChanges) {
    SceneManager& root = MakeRoot();
    // Save clears the dirty flag, so Dirty() afterwards tells only whether SettingMode wrote
    // something.
    rt.prefs.Save();
    root.SettingMode(true);  // already draw one
    EXPECT_FALSE(rt.prefs.Dirty());
    root.SettingMode(false);
    EXPECT_EQ(rt.prefs.GetInt("GAME_MODE"), 3);
    EXPECT_EQ(GameData::MODEDRAW, GameData::eModeDraw::ThreeCard);
    root.SettingMode(true);
    EXPECT_EQ(rt.prefs.GetInt("GAME_MODE"), 1);
    EXPECT_EQ(GameData::MODEDRAW, GameData::eModeDraw::OneCard);

    // Any other stored value plays draw three, and asking for draw three then writes nothing.
    rt.prefs.SetInt("GAME_MODE", 2);
    // The SetInt above has marked the store dirty again, so it is saved once more before the
    // check.
    rt.prefs.Save();
    EXPECT_FALSE(root.IsModeOneDraw());
    root.SettingMode(false);
    EXPECT_FALSE(rt.prefs.Dirty());
}

TEST_F(SceneManagerTest, ArcadeWinsUnlockTheNextLevelAcrossMaps) {
    SceneManager& root = MakeRoot();
    struct Case {
        int map;
        int level;  // within the map, from 1
        int unlockedMap;
        int unlockedLevel;  // 0: nothing is unlocked
        const char* why;
    };
    const Case cases[] = {{1, 1, 1, 2, "the next level of the same map"},
                          {2, 10, 3, 1, "the last level of map 2 opens map 3"},
                          {5, 10, 0, 0, "the last level of the last map opens nothing"}};
    for (const Case& c : cases) {
        // Every case starts from a fresh progress, or the levels opened by the case before would
        // spoil the count below.
        root.AllMapData = *UserProgress::Parse(UserProgress::Fresh(5, 10));
        root.CurrentMap = c.map;
        // The running index counts from 0 over all maps: map 2, level 10 gives 1 * 10 + 10 - 1 =
        // 19, and SavePoint moves it on to 20.
        root.CurrentLevel = (c.map - 1) * 10 + c.level - 1;
        // This record is not the one held in AllMapData, so SavePoint has to carry the result over
        // to the right map and level itself.
        root.CurrentMapData = std::make_shared<MapData>(c.level, 1, 3, 6100);
        root.SavePoint();
        EXPECT_EQ(root.CurrentLevel, (c.map - 1) * 10 + c.level) << c.why;
        const auto stored = UserProgress::Parse(rt.prefs.GetString("USER_DATA"));
        ASSERT_TRUE(stored) << c.why;
        EXPECT_EQ(stored->at(c.map).at(c.level - 1)->Score, 6100) << c.why;
        int open = 0;
        for (const auto& [map, list] : *stored)
            for (const auto& record : list) open += record->IsLock ? 0 : 1;
        // Level 1 of map 1 is always open; the won level and what it unlocks add to it.
        const int expected = 1 + (c.map == 1 && c.level == 1 ? 0 : 1) + (c.unlockedLevel ? 1 : 0);
        // The three cases expect 1 + 0 + 1 = 2, 1 + 1 + 1 = 3 and 1 + 1 + 0 = 2 open levels.
        // Counting them all also catches a level opened by mistake elsewhere.
        EXPECT_EQ(open, expected) << c.why;
        if (c.unlockedLevel) {
            EXPECT_FALSE(stored->at(c.unlockedMap).at(c.unlockedLevel - 1)->IsLock) << c.why;
        }
    }
    EXPECT_EQ(rt.prefs.GetInt("LevelMax"), 50);
}

TEST_F(SceneManagerTest, AWinOnAMapTheProgressLacksStoresNothing) {
    SceneManager& root = MakeRoot();
    const std::string before = rt.prefs.GetString("USER_DATA");
    // The progress has maps 1 to 5, so there is no record to write to. The running index still
    // moves on from 0 to 1.
    root.CurrentMap = 9;
    root.CurrentMapData = std::make_shared<MapData>(1, 1, 3, 100);
    root.SavePoint();
    EXPECT_EQ(root.CurrentLevel, 1);
    EXPECT_EQ(rt.prefs.GetString("USER_DATA"), before);
}

TEST_F(SceneManagerTest, CardBackIsWrittenOnlyWhenItDiffers) {
    SceneManager& root = MakeRoot();
    // The first run has already stored card back 0. Saving clears the dirty flag, so asking for 0
    // again must leave it clear.
    rt.prefs.Save();
    root.SetCardBack(0);
    EXPECT_FALSE(rt.prefs.Dirty());
    root.SetCardBack(3);
    EXPECT_EQ(root.GetCardBack(), 3);
}

TEST(ArcadeResult, StarsAndScoresByTime) {
    struct Case {
        int time, star, score;
    };
    // The times stand at both ends of each band. The scores up to 119 fit 18000 - 100 * time (6100
    // at 119), those from 120 to 179 fit 15000 - 50 * time (6050 at 179), and those from 180 fit
    // 1200 - time, never below 1. A score can therefore rise from one band to the next slower one:
    // 6100 at 119, 9000 at 120.
    const Case cases[] = {{0, 3, 18000},  {119, 3, 6100}, {120, 2, 9000},  {179, 2, 6050},
                          {180, 1, 1020}, {1199, 1, 1},   {1200, 1, 1},    {5000, 1, 1}};
    for (const Case& c : cases) {
        const auto r = PlayGameController::ArcadeResult(c.time);
        EXPECT_EQ(r.star, c.star) << c.time;
        EXPECT_EQ(r.score, c.score) << c.time;
    }
}

}  // namespace

namespace {

// The template loaders make an object from "Prefabs/" + the name, replace the one they made last, and
// say so in the log when there is no such template.
TEST(SceneManagerTemplates, LoadersMakeTheNamedTemplateAndReplaceTheLastOne) {
    Platform::Runtime rt;
    rt.app.SetScreenSize({600, 960});
    auto& root = rt.world.Create("SceneManager").AddComponent<SceneManager>();
    int made = 0;
    // The template counts its calls and sets a place away from the origin, so the test can see
    // whether a loader keeps that place or overrides it.
    root.Prefabs["Prefabs/MainMenu"] = [&made](Platform::GameObject& o) {
        ++made;
        o.AddComponent<Platform::UiImage>();
        o.SetLocalPosition({5, 6, 0});
    };
    rt.world.WakeNewComponents();
    root.InitGameScene(SceneManager::ObjectManager::MainMenu, SceneManager::TypeInit::Immediately);
    ASSERT_NE(root.preScene, nullptr);
    Platform::GameObject* first = root.preScene;
    EXPECT_EQ(first->Parent(), &root.gameObject());
    EXPECT_EQ(first->LocalPosition().x, 0) << "Immediately places it at the parent's origin";
    // The width is fixed at 800 and the height follows the screen's shape: 960 / 600 * 800 = 1280.
    EXPECT_EQ(first->GetComponent<Platform::UiImage>()->size.x, 800);
    EXPECT_EQ(first->GetComponent<Platform::UiImage>()->size.y, 1280);

    // Dialogs are held in preDialog, apart from preScene, so each loader replaces only what it
    // made itself.
    root.InitDialog(SceneManager::ObjectManager::MainMenu, SceneManager::TypeInit::Delays);
    ASSERT_NE(root.preDialog, nullptr);
    EXPECT_EQ(root.preDialog->LocalPosition().x, 5) << "Delays keeps the template's place";
    EXPECT_FLOAT_EQ(root.preDialog->GetComponent<Platform::UiImage>()->size.y, 960.0f / 600 * 800);

    root.InitGameScene(SceneManager::ObjectManager::MainMenu, SceneManager::TypeInit::Immediately);
    // No frame has run since the replacement, and the test counts on that when it still asks the
    // old object through first.
    EXPECT_TRUE(first->Destroyed()) << "the last one made by the same loader goes";
    EXPECT_EQ(made, 3);
    // PlayGame has no entry in Prefabs. The pointer ends up null and does not keep the scene made
    // before.
    root.InitGameScene(SceneManager::ObjectManager::PlayGame, SceneManager::TypeInit::Immediately);
    EXPECT_EQ(root.preScene, nullptr) << "no template under that name";
}

}  // namespace
