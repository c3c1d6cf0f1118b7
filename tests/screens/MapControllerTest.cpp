// The level map: which map opens, page turns by swipe and arrow key, the mini map, Next after a win,
// Back and Like, and progress tables shorter than the settings.
#include <gtest/gtest.h>

#include "MapFixture.h"
#include "tween/Tweener.h"

namespace {

using MapControllerTest = MapFixture;

// Both ends are included: Range(11, 13) gives "11", "12", "13", and a `from` above `to` gives an
// empty list. The values are strings because Numbers() returns the label texts, which the tests
// compare directly.
std::vector<std::string> Range(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

TEST_F(MapControllerTest, FreshProgressOpensMapOneWithOnlyLevelOneUnlocked) {
    Start();
    Open();
    EXPECT_EQ(map->_currentLevel, 1);
    EXPECT_EQ(root->CurrentMap, 1);
    EXPECT_EQ(Numbers(), Range(1, 10));
    const auto s = State();
    // The mini map counts from 0 while the maps count from 1, so map 1 is marker 0.
    EXPECT_EQ(s["map"]["miniMap"], 0);
    EXPECT_EQ(s["texts"]["map.title"], "Map 1");
    ASSERT_EQ(s["map"]["buttons"].size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(s["map"]["buttons"][i]["lock"], i != 0) << i;
        EXPECT_EQ(s["map"]["buttons"][i]["star"], 0) << i;
    }
    // The cover shows on the locked buttons only, and no star anywhere.
    for (auto* b : OnScreen().CurrentLevelList) {
        // The cover is hidden by its alpha and not by switching the object off, so the colour is
        // what has to be checked.
        EXPECT_EQ(b->Block->color.a, b->IsLock ? 1.0f : 0.0f);
        EXPECT_EQ(b->Block->color.r, LevelController::BLOCK_GREY);
        for (auto* star : b->StarList) EXPECT_EQ(star->color.a, 0.0f);
    }
    EXPECT_EQ(s["map"]["progress"].size(), 5u);
    EXPECT_FALSE(Config::IsClickCard);
}

TEST_F(MapControllerTest, OpensOnTheFirstMapWithALevelNotWon) {
    struct Case {
        int won;
        int map;
        const char* why;
    };
    // `won` counts levels over all maps, ten to a map. With 9 won, index 9 is the first open level
    // and still belongs to map 1; with 10 won the first open level is index 10, the first of map
    // 2.
    const Case cases[] = {{0, 1, "nothing won"},
                          {9, 1, "the last level of map 1 is still open"},
                          {10, 2, "map 1 won"},
                          {20, 3, "maps 1 and 2 won"},
                          {49, 5, "one level left on the last map"},
                          {50, 4, "everything won: the map before the last"}};
    Start();
    for (const auto& c : cases) {
        // Replaces the table in the running scene, so each case tests the choice of map alone,
        // without opening the screen.
        root->AllMapData = *UserProgress::Parse(Progress(5, 10, c.won));
        EXPECT_EQ(map->CheckCurrentMap(), c.map) << c.why;
    }
    root->AllMapData = *UserProgress::Parse(Progress(5, 10, 20));
    Open();
    EXPECT_EQ(root->CurrentMap, 3);
    EXPECT_EQ(State()["map"]["miniMap"], 2);
    EXPECT_EQ(Numbers(), Range(21, 30));
}

TEST_F(MapControllerTest, StarsAndLocksFollowTheRecords) {
    // One map of four records. As the checks below show, the first number of a record is 1 for an
    // unlocked level and the second is its stars, so the third level is open without stars and the
    // fourth is locked.
    Start("*+1-3-900+1-1-100+1-0-0+0-0-0");
    Open();
    const auto& buttons = OnScreen().CurrentLevelList;
    const int stars[] = {3, 1, 0, 0};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(buttons[i]->StarList[k]->color.a, k < stars[i] ? 1.0f : 0.0f) << i << "," << k;
    EXPECT_FALSE(buttons[2]->IsLock);
    EXPECT_TRUE(buttons[3]->IsLock);
    // Map 1 only: the rest of the page is empty.
    for (size_t i = 4; i < buttons.size(); ++i) EXPECT_FALSE(buttons[i]->gameObject().ActiveSelf()) << i;
}

TEST_F(MapControllerTest, ASwipeLeftShowsTheNextMapWithASlide) {
    Start();
    Open();
    // Drops what opening the map may have played, so that the page turn's sound is the only one
    // left to compare.
    sound->played.clear();
    auto& before = OnScreen();
    Swipe(400, 200);
    auto& after = OnScreen();
    // Two page objects take turns: PageOnScreen() already returns the incoming one when the swipe
    // ends, before the slide has moved it to the middle.
    EXPECT_NE(&before, &after);
    EXPECT_EQ(map->_currentLevel, 2);
    EXPECT_EQ(root->CurrentMap, 2);
    EXPECT_EQ(sound->played, std::vector<std::string>{"SortCard"});
    // The two flags are opposites during a slide: clicks are blocked and touches do not count.
    // Both must flip back at the end, or the map would stay deaf to input.
    EXPECT_TRUE(map->isBlockClick);
    EXPECT_FALSE(map->_isTouch);
    // Half way, both pages are on their way; at the end the new one is in the middle.
    Run(0.1f);
    const float offset = 600;  // 800 design pixels on a 600-pixel screen
    EXPECT_GT(after.gameObject().LocalPosition().x, 0);
    EXPECT_LT(after.gameObject().LocalPosition().x, offset);
    EXPECT_LT(before.gameObject().LocalPosition().x, 0);
    Run(0.15f);
    EXPECT_EQ(after.gameObject().LocalPosition().x, 0);
    EXPECT_EQ(before.gameObject().LocalPosition().x, -offset);
    EXPECT_FALSE(map->isBlockClick);
    EXPECT_TRUE(map->_isTouch);
    EXPECT_EQ(Numbers(), Range(11, 20));
    const auto s = State();
    EXPECT_EQ(s["texts"]["map.title"], "Map 2");
    EXPECT_EQ(s["map"]["miniMap"], 1);
    EXPECT_EQ(s["map"]["buttons"][0]["level"], 11);
}

TEST_F(MapControllerTest, TheThreePixelRule) {
    struct Case {
        float dx;
        int page;
        const char* why;
    };
    // The limits are not symmetric: a move right turns the page from 3 pixels on, a move left only
    // beyond 3. All cases start on map 3, so 2 means the previous map and 4 the next.
    const Case cases[] = {{3, 2, "exactly 3 px right: the previous map"},
                          {2, 3, "2 px right: nothing"},
                          {-3, 3, "exactly 3 px left: nothing"},
                          {-4, 4, "4 px left: the next map"},
                          {0, 3, "a tap: nothing"}};
    Start(Progress(5, 10, 20));
    for (const auto& c : cases) {
        // Opening again picks the map from the unchanged progress, which brings every case back to
        // map 3 whatever the swipe before it did.
        Open();
        ASSERT_EQ(map->_currentLevel, 3);
        Swipe(300, 300 + c.dx);
        Run(0.3f);
        EXPECT_EQ(map->_currentLevel, c.page) << c.why;
        map->HideMap();
    }
}

TEST_F(MapControllerTest, ASecondSwipeDuringASlideIsIgnored) {
    Start();
    Open();
    Swipe(400, 200);
    // Starts right after the first swipe's release, while the slide still runs. It is dropped and
    // not queued: a queued turn would show map 3 after the wait, and the last swipe would then end
    // on 4.
    Swipe(400, 200);
    EXPECT_EQ(map->_currentLevel, 2);
    Run(0.3f);
    Swipe(400, 200);
    EXPECT_EQ(map->_currentLevel, 3);
}

TEST_F(MapControllerTest, ASwipeInTheFirstHalfSecondIsIgnored) {
    Start();
    // Calls ShowMap directly because Open() would wait 0.6 s and so skip the very period under
    // test.
    map->ShowMap();
    Run(0.4f);
    Swipe(400, 200);
    EXPECT_EQ(map->_currentLevel, 1);
    // A touch that began while swipes were off does not count when it ends after.
    rt.input.Press({400, TOUCH_Y});
    Run(0.2f);
    ASSERT_TRUE(map->_isTouch);
    rt.input.Move({200, TOUCH_Y});
    rt.input.Release();
    rt.Frame(FRAME);
    EXPECT_EQ(map->_currentLevel, 1);
    Swipe(400, 200);
    EXPECT_EQ(map->_currentLevel, 2);
}

TEST_F(MapControllerTest, ATouchBegunDuringASlideDoesNotTurnThePageWhenItEnds) {
    Start();
    Open();
    Swipe(400, 200);
    // Pressed at 200, while the first swipe began at 400. If that old start were still in use, the
    // release at 200 would read as 200 pixels to the left and turn to map 3.
    rt.input.Press({200, TOUCH_Y});  // during the slide
    Run(0.3f);
    rt.input.Release();  // where it began: a tap, not a swipe from the earlier touch's start
    rt.Frame(FRAME);
    EXPECT_EQ(map->_currentLevel, 2);
}

TEST_F(MapControllerTest, PageTurnsStopAtTheFirstAndLastMap) {
    // With 49 levels won only the last one is open, so the map opens on page 5.
    Start(Progress(5, 10, 49));
    Open();
    ASSERT_EQ(map->_currentLevel, 5);
    Swipe(400, 100);
    Key("left");
    Run(0.3f);
    EXPECT_EQ(map->_currentLevel, 5);
    // Four swipes lead from map 5 to map 1; the other two push against the first map.
    for (int i = 0; i < 6; ++i) {
        Swipe(100, 400);
        Run(0.3f);
    }
    EXPECT_EQ(map->_currentLevel, 1);
    Key("right");
    Run(0.3f);
    EXPECT_EQ(map->_currentLevel, 1);
    // The argument false asks for the previous map. The flag below stays false because a refused
    // turn must not begin a slide, which would block clicks.
    map->OnChangeMapClick(false);  // even asked directly
    EXPECT_EQ(map->_currentLevel, 1);
    EXPECT_FALSE(map->isBlockClick);
}

TEST_F(MapControllerTest, ArrowKeysTurnAsMappedAndOnlyWhileTheMapIsOpen) {
    Start(Progress(5, 10, 20));
    Key("left");
    Key("right");
    // The page number is 0 until the map is first opened, and keys pressed before that must leave
    // it so.
    EXPECT_EQ(map->_currentLevel, 0);
    Open();
    Key("left");  // the left arrow shows the next map
    Run(0.3f);
    EXPECT_EQ(map->_currentLevel, 4);
    Key("right");  // and the right arrow the previous one
    Run(0.3f);
    EXPECT_EQ(map->_currentLevel, 3);
    map->HideMap();
    Key("left");
    Key("right");
    EXPECT_EQ(map->_currentLevel, 3);
    EXPECT_FALSE(map->isBlockClick);
    // The gate was closed while the map was open, so the true here comes from closing it.
    EXPECT_TRUE(Config::IsClickCard);
}

TEST_F(MapControllerTest, ArrowsHintOnlyWhereThereIsAMapToSwipeTo) {
    Start();
    Open();
    EXPECT_FALSE(map->ArrowPrevious->ActiveSelf());
    EXPECT_TRUE(map->ArrowNext->ActiveSelf());
    // Four turns lead from map 1 to map 5, each given 0.3 s so that its slide is over before the
    // next key.
    for (int i = 0; i < 4; ++i) {
        Key("left");
        Run(0.3f);
    }
    EXPECT_EQ(map->_currentLevel, 5);
    EXPECT_TRUE(map->ArrowPrevious->ActiveSelf());
    EXPECT_FALSE(map->ArrowNext->ActiveSelf());
}

TEST_F(MapControllerTest, OnlyThePageOnScreenNamesItsButtons) {
    Start();
    Open();
    auto names = [](const MapBoxController& page) {
        std::vector<std::string> out;
        for (auto* b : page.CurrentLevelList) out.push_back(b->Button->controlName);
        return out;
    };
    auto& first = OnScreen();
    EXPECT_EQ(names(first).front(), "map.level.1");
    EXPECT_EQ(names(first).back(), "map.level.10");
    Key("left");
    // Checked without waiting for the slide: the names move to the new page at the turn itself. If
    // the old page kept its own, "map.level.1" would still lead to a button that is sliding away.
    EXPECT_EQ(names(OnScreen()).front(), "map.level.11");
    for (const auto& n : names(first)) EXPECT_EQ(n, "");
}

TEST_F(MapControllerTest, NextAfterAWinSelectsTheFollowingLevel) {
    Start(Progress(5, 10, 9));
    Open();
    // CurrentLevel counts from 0 over all maps. AllMapData takes the map number from 1 and the
    // level within the map from 0, so level 10 is [1][9] and level 11 is [2][0].
    root->CurrentLevel = 9;  // level 10, the last of map 1
    root->CurrentMapData = root->AllMapData[1][9];
    root->CurrentMapData->Score = 500;
    root->CurrentMapData->Star = 2;
    root->SavePoint();
    map->NextLevel();
    EXPECT_EQ(root->CurrentLevel, 10);
    EXPECT_EQ(root->CurrentMap, 2);
    EXPECT_EQ(root->CurrentMapData, root->AllMapData[2][0]);
    EXPECT_FALSE(root->CurrentMapData->IsLock);
    // The unlocked level shows when its page is filled again.
    map->HideMap();
    Open();
    EXPECT_EQ(map->_currentLevel, 2);
    EXPECT_FALSE(OnScreen().CurrentLevelList[0]->IsLock);
}

TEST_F(MapControllerTest, NextAfterTheLastLevelReplaysIt) {
    Start(Progress(5, 10, 49));
    const MapDataPtr last = root->AllMapData[5][9];
    root->CurrentMap = 5;
    root->CurrentLevel = 49;
    root->CurrentMapData = last;
    root->SavePoint();
    map->NextLevel();
    // Five maps of ten hold indices 0 to 49, so 50 lies one past the end and has no record. The
    // map and its data therefore stay on the last level while the index moves on.
    EXPECT_EQ(root->CurrentLevel, 50);
    EXPECT_EQ(root->CurrentMap, 5);
    EXPECT_EQ(root->CurrentMapData, last);
}

TEST_F(MapControllerTest, AShortProgressTableShowsEmptyPagesAndNeverGoesPastTheLastMap) {
    // Two maps of three levels stored, five maps of ten in the settings.
    Start("*+1-3-900+1-2-500+1-1-100*+1-0-0+0-0-0+0-0-0");
    Open();
    EXPECT_EQ(map->_currentLevel, 2);
    // Numbering follows the ten levels per map of the settings and not the three stored, so the
    // second map still starts at 11.
    EXPECT_EQ(Numbers(), Range(11, 13));
    for (int expected = 3; expected <= 5; ++expected) {
        Key("left");
        Run(0.3f);
        EXPECT_EQ(map->_currentLevel, expected);
        EXPECT_TRUE(Numbers().empty());
        EXPECT_EQ(State()["texts"]["map.title"], "Map " + std::to_string(expected));
    }
    Key("left");
    Swipe(400, 100);
    Run(0.3f);
    EXPECT_EQ(map->_currentLevel, 5);
    // Back on a map the table holds, its buttons come back.
    for (int i = 0; i < 4; ++i) {
        Key("right");
        Run(0.3f);
    }
    EXPECT_EQ(Numbers(), Range(1, 3));
}

TEST_F(MapControllerTest, CheckCurrentMapStaysWithinTheMaps) {
    Start();
    struct Case {
        const char* progress;
        int map;
        const char* why;
    };
    // Maps that are missing or empty have no open level to offer and are passed over. When none is
    // found within the five maps of the settings, the answer is the map before the last, here 4.
    const Case cases[] = {{"*+1-3-900*+1-2-300", 4, "every stored level won, maps 3 to 5 missing"},
                          {"", 4, "nothing stored at all"},
                          {"*+1-3-900**+1-0-0", 3, "an empty map 2 is skipped"},
                          {"*+1-3-900*+1-3-900*+1-3-900*+1-3-900*+1-3-900*+1-0-0", 4,
                           "a sixth map beyond the settings is not shown"}};
    for (const auto& c : cases) {
        root->AllMapData = *UserProgress::Parse(c.progress);
        EXPECT_EQ(map->CheckCurrentMap(), c.map) << c.why;
    }
    // With a single map, the one before the last would be 0, which does not exist; the result has
    // to stay at 1.
    root->MapNumber = 1;
    root->AllMapData = *UserProgress::Parse("*+1-3-900");
    EXPECT_EQ(map->CheckCurrentMap(), 1) << "a single map won";
}

TEST_F(MapControllerTest, BackReturnsHomeAndLikeOpensTheStorePage) {
    Start();
    Open();
    sound->played.clear();
    map->OnLikeClick();
    // The fixture's opener only records the address, so no browser starts. Like leaves the map
    // open, while Back closes it.
    EXPECT_EQ(opened, std::vector<std::string>{Config::URL_RATE});
    EXPECT_TRUE(Screens::IsShown(map->Map));
    map->OnBackClick();
    EXPECT_FALSE(Screens::IsShown(map->Map));
    EXPECT_TRUE(Config::IsClickCard);
    EXPECT_EQ(sound->played, (std::vector<std::string>{"Button", "Button"}));
}

TEST_F(MapControllerTest, ReopeningRightAfterAClosedSlideStartsClean) {
    Start();
    Open();
    Key("left");
    // Closed and reopened with no frame between, so the old slide has had no chance to finish by
    // itself. If it lived on, it could move the page or switch touches on before the new half
    // second is over.
    map->HideMap();  // mid-slide
    map->ShowMap();
    EXPECT_FALSE(map->isBlockClick);
    EXPECT_FALSE(map->_isTouch);
    Run(0.3f);
    EXPECT_EQ(map->MapBox1->gameObject().LocalPosition().x, 0);
    EXPECT_EQ(map->_currentLevel, 1);
    EXPECT_EQ(Numbers(), Range(1, 10));
}

}  // namespace
