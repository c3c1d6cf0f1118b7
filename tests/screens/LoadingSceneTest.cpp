// The start-up bar: stepped random progress that ends only past 90 %, one app-open advertisement at
// most, the texts and log lines of every step, and the main scene loaded at the end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontScreensFixture.h"
#include "framework/LogCapture.h"
#include "screens/GameScenes.h"
#include "screens/LoadingScene.h"
#include "screens/LoadingSceneBuilder.h"

namespace {

using FrontTests::Scene;

// What the player sees at each step of the bar.
struct Step {
    float count;
    float fill;
    std::string text;
};

class LoadingSceneRun {
public:
    explicit LoadingSceneRun(uint64_t seed, bool adAvailable = false) : scene({600, 960}, {{}, seed}) {
        scene.rt.world.RegisterScene(Screens::MAIN_SCENE, [this](Platform::World&) { ++mainBuilt; });
        loading = &Screens::BuildLoadingScene(scene.rt.world);
        loading->IsAdAvailable = [adAvailable] { return adAvailable; };
        loading->ShowAdIfAvailable = [this] { ++adsShown; };
    }

    // Runs frames until the main scene is built (at most 30 s), noting every step of the bar. The first
    // scene's objects are kept through the load, so that the bar's last look can be read.
    void Finish() {
        for (auto& o : scene.rt.world.Objects())
            if (!o->Parent()) o->DontDestroyOnLoad();
        start = Look();
        scene.rt.world.WakeNewComponents();
        Note();
        for (int frame = 0; frame < 30 * 60 && mainBuilt == 0; ++frame) {
            scene.Frames();
            Note();
        }
        last = Look();
    }

    Scene scene;
    LoadingScene* loading = nullptr;
    Step start{};
    std::vector<Step> steps;  // the bar as each step left it
    Step last{};              // once the main scene is built
    int mainBuilt = 0;
    int adsShown = 0;

private:
    Step Look() const { return {loading->CountLoad(), loading->Fill(), loading->txt_loading->text}; }
    void Note() {
        if (loading->CountLoad() != (steps.empty() ? 0 : steps.back().count)) steps.push_back(Look());
    }
};

TEST(LoadingSceneTest, TextIsTheWholePercentInSinglePrecisionCappedAt100) {
    const struct {
        float progress;
        const char* text;
        const char* why;
    } cases[] = {
        {0, "Loading...0%", "the start"},
        {0.37f, "Loading...37%", "a plain value"},
        {0.379f, "Loading...37%", "cut towards zero, not rounded"},
        {0.29f, "Loading...29%", "single precision: in double 0.29f * 100 is just below 29"},
        {0.99f, "Loading...99%", "the jump after the advertisement"},
        {1.0f, "Loading...100%", "full"},
        {1.049f, "Loading...100%", "the last step may carry the count above 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoadingScene::LoadingText(c.progress), c.text) << c.why;
}

TEST(LoadingSceneTest, EndsOnlyPastNinetyPercentAndThenLoadsTheMainScene) {
    for (uint64_t seed : {1u, 2u, 7u, 42u, 1234u}) {
        SCOPED_TRACE(seed);
        LoadingSceneRun run(seed);
        run.Finish();
        ASSERT_EQ(run.mainBuilt, 1);
        EXPECT_EQ(run.start.text, "Loading...0%");
        const auto& steps = run.steps;
        ASSERT_GE(steps.size(), 2u);
        // Every step but the last is below 90 %, and the bar shows the count capped at 1.
        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            if (i + 1 < steps.size()) {
                EXPECT_LT(s.count, 0.9f);
            }
            EXPECT_FLOAT_EQ(s.fill, std::min(s.count, 1.0f));
            EXPECT_EQ(s.text, LoadingScene::LoadingText(s.count));
        }
        EXPECT_GE(steps.back().count, 0.9f);
        EXPECT_LT(steps.back().count, 1.05f);
        EXPECT_EQ(run.last.count, steps.back().count);
        EXPECT_EQ(run.last.fill, 1.0f);
        EXPECT_EQ(run.last.text, "Loading...100%");
        EXPECT_EQ(run.adsShown, 0);
    }
}

TEST(LoadingSceneTest, StepsAndWaitsStayWithinTheirRanges) {
    LoadingSceneRun run(99);
    run.Finish();
    // From 0 to at least 0.9 in steps of 0.05 to 0.15: 6 to 18 steps.
    const size_t steps = run.steps.size();
    EXPECT_GE(steps, 6u);
    EXPECT_LE(steps, 18u);
    float previous = 0;
    for (const Step& s : run.steps) {
        EXPECT_GE(s.count - previous, 0.05f - 1e-5f);
        EXPECT_LE(s.count - previous, 0.15f + 1e-5f);
        previous = s.count;
    }
    // Each step waits 0.08 to 1.2 s.
    const double seconds = run.scene.rt.clock.Now();
    EXPECT_GE(seconds, steps * 0.08 - 0.02);
    EXPECT_LE(seconds, steps * 1.2 + 0.05);
}

// The counts of a whole bar and the frame in which it ended.
std::pair<std::vector<float>, uint64_t> BarOf(uint64_t seed) {
    LoadingSceneRun run(seed);
    run.Finish();
    std::vector<float> counts;
    for (const auto& s : run.steps) counts.push_back(s.count);
    return {counts, run.scene.rt.clock.FrameCount()};
}

TEST(LoadingSceneTest, TheSameSeedReplaysTheSameBar) {
    const auto a = BarOf(5), b = BarOf(5), c = BarOf(6);
    EXPECT_EQ(a, b);
    EXPECT_NE(a.first, c.first);
}

TEST(LoadingSceneTest, AnAvailableAppOpenAdIsShownOnceAtSixtyFivePercentThenTheBarEnds) {
    for (uint64_t seed : {1u, 8u, 77u}) {
        SCOPED_TRACE(seed);
        LoadingSceneRun run(seed, true);
        run.Finish();
        EXPECT_EQ(run.adsShown, 1);
        EXPECT_TRUE(run.loading->isShowADLoading);
        ASSERT_EQ(run.mainBuilt, 1);
        // The steps before the jump stay below 65 %; the jump shows 99 % and is the last step.
        ASSERT_GE(run.steps.size(), 2u);
        const Step& jump = run.steps.back();
        EXPECT_FLOAT_EQ(jump.count, 0.99f);
        EXPECT_EQ(jump.text, "Loading...99%");
        EXPECT_FLOAT_EQ(jump.fill, 0.99f);
        for (size_t i = 0; i + 1 < run.steps.size(); ++i) EXPECT_LT(run.steps[i].count, 0.65f);
        EXPECT_EQ(run.last.text, "Loading...100%");
    }
}

TEST(LoadingSceneTest, WritesEveryStepAndTheEndToTheLogAtErrorLevel) {
    LogCapture log;
    LoadingSceneRun run(11);
    run.Finish();
    std::vector<LogLine> steps, ends;
    for (const auto& line : log.Lines()) {
        if (line.text.rfind("LOADING 01: ", 0) == 0) steps.push_back(line);
        if (line.text.rfind("LOADING: ", 0) == 0) ends.push_back(line);
    }
    ASSERT_EQ(steps.size(), run.steps.size());
    for (const auto& line : steps) {
        EXPECT_EQ(line.level, "error");
        EXPECT_NE(line.text.find("--------"), std::string::npos) << line.text;
    }
    // The last step: the count, then the fill amount it shows.
    const Step& final = run.steps.back();
    EXPECT_EQ(steps.back().text, fmt::format("LOADING 01: {}--------{}", final.count, std::min(final.count, 1.0f)));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].level, "error");
    EXPECT_EQ(ends[0].text, fmt::format("LOADING: {}", final.count));
}

}  // namespace
