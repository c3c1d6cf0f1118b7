// Wait-and-resume routines, delayed and repeated calls under the frame clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Runtime.h"

using namespace Platform;

namespace {

// Drives routines and delayed calls with a fixed step of a sixtieth of a second, so that waiting
// times become frame counts. Each test starts work on a host component, advances the runtime with
// Run and looks at what has happened by then. Frames pass only in Run, so an effect seen before it
// came from the starting call itself.
constexpr float FRAME = 1 / 60.f;

struct Host : Component {};

// The vector is held by reference across the waits, so it must outlive the routine.
Routine Steps(std::vector<double>& at) {
    at.push_back(GameTime());
    co_await WaitSeconds{0.5f};
    at.push_back(GameTime());
    co_await NextFrame{};
    at.push_back(GameTime());
}

struct RoutineTest : ::testing::Test {
    Runtime rt;
    Host& host = rt.world.Create("host").AddComponent<Host>();
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) rt.Frame(FRAME);
    }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenResumesWhenDue) {
    std::vector<double> at;
    host.StartRoutine(Steps(at));
    ASSERT_EQ(at.size(), 1u);
    // 29 frames are about 0.483 s, just short of the wait.
    Run(29);
    EXPECT_EQ(at.size(), 1u);
    Run(1);  // 30 frames = 0.5 s
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[1], 0.5, 1e-4);
    Run(1);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_FALSE(host.HasRoutines());
}

TEST_F(RoutineTest, ZeroDelayNeverRunsInsideTheStartingCall) {
    int calls = 0;
    host.Invoke([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 0);
    Run(1);
    EXPECT_EQ(calls, 1);
    Run(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, StoppedRoutinesNeverCallBack) {
    int calls = 0;
    auto id = host.Invoke([&] { ++calls; }, 0.1f);
    host.StopRoutine(id);
    host.Invoke([&] { ++calls; }, 0.1f);
    host.StopAllRoutines();
    Run(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(RoutineTest, RepeatingCallsComeEverySecondUntilTheObjectIsSwitchedOff) {
    int calls = 0;
    host.InvokeRepeating([&] { ++calls; }, 1, 1);
    Run(60 * 3);
    EXPECT_EQ(calls, 3);
    host.gameObject().SetActive(false);
    // Switching the object on again does not revive the calls that switching it off ended.
    host.gameObject().SetActive(true);
    Run(60 * 3);
    EXPECT_EQ(calls, 3);
}

TEST_F(RoutineTest, ACallbackMayStopItsOwnRoutineAndStartOthers) {
    int second = 0;
    host.InvokeRepeating(
        [&] {
            host.StopAllRoutines();
            host.Invoke([&] { ++second; }, 0);
        },
        0, 0.1f);
    Run(30);
    // The first call stops its own repetition, so half a second at a 0.1 s interval still leaves
    // one follow-up.
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(host.HasRoutines());
}

}  // namespace
