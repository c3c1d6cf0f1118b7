// Tests of the delayed call, child activation and the network check.
#include "framework/Utillib.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "platform/Runtime.h"

namespace {

using BaseKestrel::Utillib;

// Delayed calls are started as routines on a component and stepped with frames of fixed length, so
// the exact frame of the callback can be checked. The remaining tests call the helpers directly:
// child activation is read back from the objects, and the network check is compared with both its
// result and the captured log.
constexpr float DT = 1 / 60.f;

class UtillibTest : public ::testing::Test {
protected:
    UtillibTest() : owner(rt.world.Create("owner").AddComponent<Platform::Component>()) {}

    Platform::Runtime rt;
    // A plain component that serves only to start and stop routines.
    Platform::Component& owner;
};

TEST_F(UtillibTest, ZeroDelayNeverCallsBackInsideTheStartingCall) {
    int calls = 0;
    owner.StartRoutine(Utillib::StartDelay(0, [&] { ++calls; }));
    // Even a zero delay waits for the next frame, so the code that starts it finishes before the
    // callback runs.
    EXPECT_EQ(calls, 0);
    rt.Frame(DT);
    EXPECT_EQ(calls, 1);
    rt.Frame(DT);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtillibTest, DelayedCallRunsOnceAfterItsGameTime) {
    int calls = 0;
    owner.StartRoutine(Utillib::StartDelay(0.5f, [&] { ++calls; }));
    // 29 frames make about 0.483 s, just short of the delay; the 30th reaches 0.5 s.
    for (int i = 0; i < 29; ++i) rt.Frame(DT);
    EXPECT_EQ(calls, 0);
    rt.Frame(DT);
    EXPECT_EQ(calls, 1);
    for (int i = 0; i < 60; ++i) rt.Frame(DT);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtillibTest, StoppedDelayNeverCallsBack) {
    bool called = false;
    const auto id = owner.StartRoutine(Utillib::StartDelay(0.1f, [&] { called = true; }));
    rt.Frame(DT);
    owner.StopRoutine(id);
    // The delay of 0.1 s was due after six frames, so twenty more would reveal a routine that had
    // survived the stop.
    for (int i = 0; i < 20; ++i) rt.Frame(DT);
    EXPECT_FALSE(called);
}

TEST_F(UtillibTest, SetActiveChildTouchesOnlyTheDirectChildren) {
    for (bool active : {false, true}) {
        SCOPED_TRACE(active);
        Platform::GameObject& root = rt.world.Create("root");
        Platform::GameObject& a = rt.world.Create("a", &root);
        Platform::GameObject& b = rt.world.Create("b", &root);
        Platform::GameObject& grandchild = rt.world.Create("g", &a);
        // Every object that is set here starts opposite to the requested state, so a change, or
        // the lack of one, is visible in both passes. Child a keeps the state it was created with.
        b.SetActive(!active);
        grandchild.SetActive(!active);
        root.SetActive(!active);
        Utillib::SetActiveChild(root, active);
        EXPECT_EQ(a.ActiveSelf(), active);
        EXPECT_EQ(b.ActiveSelf(), active);
        EXPECT_EQ(root.ActiveSelf(), !active);
        EXPECT_EQ(grandchild.ActiveSelf(), !active);
    }
}

struct ReachCase {
    Platform::Reachability reachability;
    bool connected;
};

TEST_F(UtillibTest, CheckConnectionFollowsReachabilityAndLogsWhenOffline) {
    const ReachCase cases[] = {
        {Platform::Reachability::ViaCarrierDataNetwork, true},
        {Platform::Reachability::ViaLocalAreaNetwork, true},
        {Platform::Reachability::NotReachable, false},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.reachability));
        // Made anew for each case: its constructor deletes the old file, so lines from one case
        // cannot be counted in the next.
        LogCapture log;
        rt.app.SetReachability(c.reachability);
        EXPECT_EQ(Utillib::CheckConnection(), c.connected);
        const std::vector<LogLine> lines = log.Lines();
        if (c.connected) {
            EXPECT_TRUE(lines.empty());
            // Skips the checks below, which index the first line and so need one to exist.
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, "error");
        EXPECT_EQ(lines[0].text, "Utillib:\tError. Check internet connection!");
    }
}

// Pins the constants, since the logged text above begins with the same word as TAG.
TEST(UtillibConstantsTest, HaveTheirFixedValues) {
    EXPECT_EQ(Utillib::TRUE, 1);
    EXPECT_EQ(Utillib::FALSE, 0);
    EXPECT_EQ(Utillib::TAG, "Utillib");
}

}  // namespace
