// Tests of the frame-rate counter and the frame-rate setter.
#include <gtest/gtest.h>

#include <string>

#include "framework/CounterFPS.h"
#include "framework/FixFPS.h"
#include "platform/Runtime.h"

namespace {

using BaseKestrel::CounterFPS;
using BaseKestrel::FixFPS;

constexpr float DT = 1 / 60.f;

class FrameRateTest : public ::testing::Test {
protected:
    Platform::Runtime rt;
};

TEST_F(FrameRateTest, CounterShowsTheSmoothedRateFallingTowardsTheRealOne) {
    Platform::GameObject& o = rt.world.Create("fps");
    auto& label = o.AddComponent<Platform::UiText>();
    auto& counter = o.AddComponent<CounterFPS>();
    rt.Frame(DT);
    EXPECT_EQ(counter.text, &label);
    EXPECT_EQ(rt.app.TargetFrameRate(), 300);
    EXPECT_EQ(label.text, "600");  // a tenth of one frame's duration so far
    int shown = std::stoi(label.text);
    for (int i = 0; i < 300; ++i) {
        rt.Frame(DT);
        const int now = std::stoi(label.text);
        EXPECT_LE(now, shown);
        shown = now;
    }
    // The average creeps up to the frame time from below, so the ceiling may stay one above.
    EXPECT_GE(shown, 60);
    EXPECT_LE(shown, 61);
}

TEST_F(FrameRateTest, CounterWithoutLabelDoesNothing) {
    auto& counter = rt.world.Create("fps").AddComponent<CounterFPS>();
    for (int i = 0; i < 10; ++i) rt.Frame(DT);
    EXPECT_EQ(counter.text, nullptr);
    EXPECT_EQ(counter.deltaTime, 0);
}

TEST_F(FrameRateTest, SetterAsksForThreeHundredFrames) {
    rt.world.Create("fix").AddComponent<FixFPS>();
    EXPECT_EQ(rt.app.TargetFrameRate(), 60);
    rt.world.WakeNewComponents();
    EXPECT_EQ(rt.app.TargetFrameRate(), 300);
}

}  // namespace
