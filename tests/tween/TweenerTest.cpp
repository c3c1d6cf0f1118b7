// Tests of the tween library through its static face: end values, timing, eases, cancelling,
// finishing, destroyed targets and a fresh library for every runtime.
#include "tween/Tweener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Runtime.h"

namespace {

using Platform::GameObject;
using Platform::Vec2;
using Platform::Vec3;
using Tweening::Ease;
using Tweening::Tweener;

// Drives the tween library with a real runtime and reads the results from game objects or from
// callbacks. Tweens are started through the static Tweener, and each rt.Frame call advances them
// by the time given. Most tests step 1/60 s, so a tween of 0.1 s ends in the sixth frame, while
// some use quarter seconds to hit exact fractions. Callbacks note their order in a string or
// counter, which shows what ran, when and how often.
constexpr float DT = 1 / 60.f;

// Start and end values chosen so that a + (b - a) * 1 misses b in single precision.
constexpr Vec3 FROM{-3.0f, 1.1f, 0.7f};
constexpr Vec3 TO{0.3f, 0.35f, -0.2f};

class TweenerTest : public ::testing::Test {
protected:
    // The same vector serves as position and scale, so move and scale tweens can share their start
    // and end values.
    GameObject& Make(Vec3 position = FROM) {
        GameObject& o = rt.world.Create("object");
        o.SetLocalPosition(position);
        o.SetLocalScale(position);
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) rt.Frame(DT);
    }

    // A new runtime for each test also means an empty tween library, so no tween carries over from
    // the test before.
    Platform::Runtime rt;
};

void ExpectVec(Vec3 actual, Vec3 expected) {
    // Compared exactly, not within a tolerance: a tween has to set its end value itself, because
    // interpolating up to it can miss by a rounding error.
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// One kind of tween: start begins it on an object and read returns the property it changes. Both
// are plain function pointers, so the lambdas in the table cannot capture anything.
struct EndCase {
    const char* name;
    void (*start)(GameObject&);
    Vec3 (*read)(const GameObject&);
    Vec3 expected;
};

TEST_F(TweenerTest, EveryKindEndsOnItsExactEndValue) {
    const EndCase cases[] = {
        {"Move", [](GameObject& o) { Tweener::Move(o, TO, 0.1f).SetEase(Ease::InCubic); },
         [](const GameObject& o) { return o.Position(); }, TO},
        {"Move keeping depth", [](GameObject& o) { Tweener::Move(o, Vec2{TO.x, TO.y}, 0.1f); },
         [](const GameObject& o) { return o.Position(); }, {TO.x, TO.y, FROM.z}},
        {"MoveLocalX", [](GameObject& o) { Tweener::MoveLocalX(o, TO.x, 0.1f).SetEase(Ease::InOutQuad); },
         [](const GameObject& o) { return o.LocalPosition(); }, {TO.x, FROM.y, FROM.z}},
        {"Scale", [](GameObject& o) { Tweener::Scale(o, TO, 0.1f); },
         [](const GameObject& o) { return o.LocalScale(); }, TO},
        {"ScaleX", [](GameObject& o) { Tweener::ScaleX(o, TO.x, 0.1f); },
         [](const GameObject& o) { return o.LocalScale(); }, {TO.x, FROM.y, FROM.z}},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, so no case starts from the end values of the one before.
        GameObject& o = Make();
        c.start(o);
        Frames(6);
        ExpectVec(c.read(o), c.expected);
        // The tween must be gone in the same frame in which it reaches its end.
        EXPECT_FALSE(Tweener::IsTweening(o));
    }
}

TEST_F(TweenerTest, ValueTweenReportsItsExactEndValueLast) {
    GameObject& o = Make();
    std::vector<float> seen;
    Tweener::Value(o, FROM.x, TO.x, 0.1f).SetOnUpdate([&](float v) { seen.push_back(v); });
    // Four frames more than the tween needs, to show that no update follows the last one.
    Frames(10);
    ASSERT_EQ(seen.size(), 6u);  // one update a frame, none after the end
    // The first update comes after one frame of six, so the start value itself is not reported.
    EXPECT_FLOAT_EQ(seen.front(), FROM.x + (TO.x - FROM.x) / 6);
    EXPECT_EQ(seen.back(), TO.x);
}

TEST_F(TweenerTest, CompletionsRunInEndOrderThenStartOrder) {
    GameObject& o = Make();
    std::string order;
    // Started first but ending last. The other two both end in frame 6, where the order of
    // starting decides: B before C.
    Tweener::ScaleX(o, 2, 0.2f).SetOnComplete([&] { order += 'A'; });
    Tweener::Move(o, TO, 0.1f).SetOnComplete([&] { order += 'B'; });
    Tweener::DelayedCall(0.1f, [&] { order += 'C'; });
    Frames(6);
    EXPECT_EQ(order, "BC");
    Frames(6);
    EXPECT_EQ(order, "BCA");
}

TEST_F(TweenerTest, CompletionNeverRunsInsideTheStartingCall) {
    GameObject& o = Make();
    int calls = 0;
    // Even with no duration, a tween waits for the next frame, so the caller can finish its own
    // work before the completion runs.
    Tweener::DelayedCall(0, [&] { ++calls; });
    Tweener::Move(o, TO, 0).SetOnComplete([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    ExpectVec(o.Position(), FROM);
    Frames(1);
    EXPECT_EQ(calls, 2);
    ExpectVec(o.Position(), TO);
    Frames(3);
    EXPECT_EQ(calls, 2);
}

TEST_F(TweenerTest, StartValueIsReadWhenTheTweenStartsRunning) {
    GameObject& o = Make({0, 0, 0});
    // Half a second of waiting, then half a second of motion. Steps of 0.25 s have no rounding
    // error, so the delay ends exactly on the second frame.
    Tweener::MoveLocalX(o, 1, 0.5f).SetDelay(0.5f);
    rt.Frame(0.25f);
    EXPECT_EQ(o.LocalPosition().x, 0);  // still waiting
    o.SetLocalPosition({-1, 0, 0});     // moved before the delay is over
    rt.Frame(0.25f);                     // delay over: starts from -1
    EXPECT_EQ(o.LocalPosition().x, -1);
    rt.Frame(0.25f);
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 0);  // half way from -1 to 1
    rt.Frame(0.25f);
    EXPECT_EQ(o.LocalPosition().x, 1);
}

TEST_F(TweenerTest, StartValueWithoutDelayIsReadAtTheFirstStep) {
    GameObject& o = Make({0, 0, 0});
    Tweener::MoveLocalX(o, 1, 1);
    o.SetLocalPosition({0.5f, 0, 0});
    rt.Frame(0.5f);
    // Half way from 0.5 to 1. Had the start been read in the call above, the result would be 0.5.
    EXPECT_FLOAT_EQ(o.LocalPosition().x, 0.75f);
}

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST_F(TweenerTest, EaseCurvesShapeTheWay) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.5f, 0.5f},    {Ease::InCubic, 0.5f, 0.125f},  {Ease::InOutQuad, 0.5f, 0.5f},
        {Ease::Linear, 0.25f, 0.25f},  {Ease::InCubic, 0.25f, 1 / 64.f}, {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f}, {Ease::InCubic, 0.75f, 27 / 64.f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " t " << c.t);
        GameObject& o = Make();
        // Lies outside the range 0 to 8, so a tween that never reports cannot pass.
        float last = -1;
        Tweener::Value(o, 0, 8, 1).SetEase(c.ease).SetOnUpdate([&](float v) { last = v; });
        rt.Frame(c.t);
        EXPECT_FLOAT_EQ(last, 8 * c.expected);
        // The tween still has time left and its callback refers to a local of this loop pass, so
        // it has to go before the pass ends.
        Tweener::CancelAll();
    }
}

TEST_F(TweenerTest, DefaultEaseIsLinear) {
    GameObject& o = Make({0, 0, 0});
    Tweener::Move(o, Vec3{4, 8, -2}, 1);
    rt.Frame(0.25f);
    EXPECT_FLOAT_EQ(o.Position().x, 1);
    EXPECT_FLOAT_EQ(o.Position().y, 2);
    EXPECT_FLOAT_EQ(o.Position().z, -0.5f);
}

TEST_F(TweenerTest, TweenStartedByACompletionTakesItsWholeDuration) {
    GameObject& o = Make();
    int firstEnd = 0;
    int secondEnd = 0;
    int frame = 0;
    // The second tween starts while frame 6 is being stepped. That frame must not count for it, or
    // it would end in frame 11 instead of 12.
    Tweener::ScaleX(o, 2, 0.1f).SetOnComplete([&] {
        firstEnd = frame;
        Tweener::ScaleX(o, 3, 0.1f).SetOnComplete([&] { secondEnd = frame; });
    });
    for (frame = 1; frame <= 20; ++frame) rt.Frame(DT);
    EXPECT_EQ(firstEnd, 6);
    EXPECT_EQ(secondEnd, 12);
}

// Starts one delayed call from its first Update and notes the frame in which the call fires. The
// test keeps the frame number in frames, because the component does not count by itself.
class Starter : public Platform::Component {
public:
    void Update() override {
        if (started) return;
        started = true;
        Tweening::Tweener::DelayedCall(0.1f, [this] { endFrame = frames; });
    }
    bool started = false;
    int frames = 0;
    int endFrame = 0;
};

TEST_F(TweenerTest, TweenStartedInAFrameHandlerCountsFromThatFrame) {
    auto& starter = rt.world.Create("starter").AddComponent<Starter>();
    // The loop counts in the component's own field, so the callback sees the current frame number.
    for (starter.frames = 1; starter.frames <= 10; ++starter.frames) rt.Frame(DT);
    EXPECT_EQ(starter.endFrame, 7);  // started in frame 1, six frames later
}

TEST_F(TweenerTest, CancelDropsOnlyThatObjectsTweensWithoutCompletion) {
    GameObject& a = Make({0, 0, 0});
    GameObject& b = Make({0, 0, 0});
    int aDone = 0;
    int bDone = 0;
    Tweener::MoveLocalX(a, 1, 0.2f).SetOnComplete([&] { ++aDone; });
    Tweener::ScaleX(a, 2, 0.2f);
    Tweener::MoveLocalX(b, 1, 0.2f).SetOnComplete([&] { ++bDone; });
    Frames(6);
    // About half way; the value has to stay here once the tween is cancelled.
    const float stopped = a.LocalPosition().x;
    Tweener::Cancel(a);
    EXPECT_FALSE(Tweener::IsTweening(a));
    EXPECT_TRUE(Tweener::IsTweening(b));
    // Both tweens of the first object are gone, the move and the scale, which leaves the one of
    // the other.
    EXPECT_EQ(Tweener::Count(), 1u);
    Frames(12);
    EXPECT_EQ(a.LocalPosition().x, stopped);
    EXPECT_EQ(aDone, 0);
    EXPECT_EQ(bDone, 1);
    EXPECT_EQ(b.LocalPosition().x, 1);
}

TEST_F(TweenerTest, CancelAllAndResetDropEveryTweenWithoutCompletion) {
    // Both functions must behave alike here, so the same checks run on each.
    for (void (*drop)() : {&Tweener::CancelAll, &Tweener::Reset}) {
        GameObject& o = Make();
        int done = 0;
        Tweener::Move(o, TO, 0.1f).SetOnComplete([&] { ++done; });
        Tweener::DelayedCall(0.05f, [&] { ++done; });
        // One frame lets both tweens get going, so the drop hits running tweens and not just newly
        // started ones.
        Frames(1);
        drop();
        EXPECT_EQ(Tweener::Count(), 0u);
        Frames(12);
        EXPECT_EQ(done, 0);
    }
}

// FinishAll has to deal with three states at once: a tween in motion, one still in its delay and a
// plain delayed call. Each jumps to its end and completes in start order, whatever time it had
// left. The tween started by the first completion is not part of that round and runs on as usual.
TEST_F(TweenerTest, FinishAllJumpsToEndsInStartOrderAndLeavesChainedTweensRunning) {
    GameObject& a = Make();
    GameObject& b = Make();
    std::string order;
    Tweener::Move(a, TO, 1).SetEase(Ease::InCubic).SetOnComplete([&] {
        order += 'A';
        Tweener::ScaleX(a, 5, 0.1f).SetOnComplete([&] { order += 'N'; });
    });
    Tweener::Scale(b, TO, 0.5f).SetDelay(2).SetOnComplete([&] { order += 'B'; });
    Tweener::DelayedCall(3, [&] { order += 'C'; });
    Frames(2);
    Tweener::FinishAll();
    EXPECT_EQ(order, "ABC");
    ExpectVec(a.Position(), TO);
    ExpectVec(b.LocalScale(), TO);
    // The one left is the chained scale tween.
    EXPECT_EQ(Tweener::Count(), 1u);
    EXPECT_TRUE(Tweener::IsTweening(a));
    EXPECT_EQ(a.LocalScale().x, FROM.x);  // the chained tween has not stepped yet
    Frames(6);
    EXPECT_EQ(order, "ABCN");
    EXPECT_EQ(a.LocalScale().x, 5);
}

TEST_F(TweenerTest, CompletionThatCancelsAllStopsTheRestOfItsStep) {
    for (void (*drop)() : {&Tweener::CancelAll, &Tweener::Reset}) {
        GameObject& o = Make({0, 0, 0});
        std::string order;
        // All three end in the same step and this one runs first. Its drop must keep B and S from
        // completing, although they are already due, while the move started after the drop has to
        // survive.
        Tweener::DelayedCall(0.1f, [&] {
            order += 'A';
            drop();
            Tweener::MoveLocalX(o, 1, 0.1f).SetOnComplete([&] { order += 'N'; });
        });
        Tweener::DelayedCall(0.1f, [&] { order += 'B'; });
        Tweener::ScaleX(o, 2, 0.1f).SetOnComplete([&] { order += 'S'; });
        Frames(20);
        EXPECT_EQ(order, "AN");
        EXPECT_EQ(o.LocalPosition().x, 1);
        EXPECT_EQ(Tweener::Count(), 0u);
    }
}

// FinishAll is called from within a step that is still completing tweens. It must not run A again,
// and the step must not complete B a second time when it goes on.
TEST_F(TweenerTest, CompletionThatFinishesAllCompletesEachTweenOnce) {
    GameObject& o = Make();
    std::string order;
    Tweener::DelayedCall(0.1f, [&] {
        order += 'A';
        Tweener::FinishAll();
    });
    Tweener::DelayedCall(0.1f, [&] { order += 'B'; });
    // Five seconds is far beyond the 20 frames run, so M can come from FinishAll alone.
    Tweener::Move(o, TO, 5).SetOnComplete([&] { order += 'M'; });
    Frames(20);
    EXPECT_EQ(order, "ABM");
    ExpectVec(o.Position(), TO);
}

TEST_F(TweenerTest, TweensOfADestroyedObjectNeverTouchItAgain) {
    GameObject& gone = Make();
    GameObject& kept = Make();
    int done = 0;
    Tweener::Move(gone, TO, 0.1f).SetOnComplete([&] { ++done; });
    Tweener::Value(gone, 0, 1, 0.1f).SetOnUpdate([&](float) { ++done; });
    Tweener::Move(kept, TO, 0.2f);
    Frames(1);
    // The value tween has already reported once in the first frame; from here on any count would
    // come from the destroyed object.
    done = 0;
    gone.Destroy();
    Frames(12);  // the object is freed at the end of the first of these frames
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweener::Count(), 0u);
    ExpectVec(kept.Position(), TO);
}

TEST_F(TweenerTest, ObjectDestroyedByAnEarlierCompletionOfTheSameStepDoesNotComplete) {
    GameObject& victim = Make();
    int done = 0;
    // Started before the move and ending in the same step, so it destroys the object just before
    // the move would complete.
    Tweener::DelayedCall(0.1f, [&] { victim.Destroy(); });
    Tweener::Move(victim, TO, 0.1f).SetOnComplete([&] { ++done; });
    Frames(8);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweener::Count(), 0u);
}

TEST_F(TweenerTest, MoveKeepingDepthLeavesTheDepthToOthers) {
    GameObject& o = Make({0, 0, -5});
    // The Vec2 form drives x and y and never writes z. A depth set half way, here -9, therefore
    // stays to the end.
    Tweener::Move(o, Vec2{2, 4}, 0.2f);
    Frames(6);
    EXPECT_EQ(o.Position().z, -5);
    o.SetPosition({o.Position().x, o.Position().y, -9});
    Frames(6);
    ExpectVec(o.Position(), {2, 4, -9});
}

TEST_F(TweenerTest, TweensOfAnInactiveObjectStillAdvance) {
    GameObject& o = Make();
    // Switching an object off does not pause its tweens; they must be cancelled if they are to
    // stop.
    o.SetActive(false);
    bool done = false;
    Tweener::Move(o, TO, 0.1f).SetOnComplete([&] { done = true; });
    Frames(6);
    EXPECT_TRUE(done);
    ExpectVec(o.Position(), TO);
}

TEST_F(TweenerTest, LaterStartedTweenOfTheSamePropertyWins) {
    GameObject& o = Make({0, 0, 0});
    // Both tweens write the position in every frame, in start order, so the later one has the last
    // word: z ends at -3, not -1.
    Tweener::Move(o, Vec3{1, 1, -1}, 0.2f).SetEase(Ease::InCubic);
    Tweener::Move(o, Vec3{1, 1, -3}, 0.2f);
    Frames(12);
    EXPECT_EQ(o.Position().z, -3);
}

TEST_F(TweenerTest, IdsAreUniqueAndCountFollowsTheRunningTweens) {
    GameObject& o = Make();
    const uint64_t first = Tweener::Move(o, TO, 0.1f).Id();
    const uint64_t second = Tweener::DelayedCall(0.2f, [] {}).Id();
    EXPECT_NE(first, second);
    EXPECT_EQ(Tweener::Count(), 2u);
    EXPECT_TRUE(Tweener::IsTweening(o));
    Frames(6);
    EXPECT_EQ(Tweener::Count(), 1u);
    EXPECT_FALSE(Tweener::IsTweening(o));
    Tweener::Reset();
    // Reset empties the library but does not restart the ids, so an id kept from before cannot
    // match a newer tween.
    EXPECT_GT(Tweener::DelayedCall(0, [] {}).Id(), second);
}

// The positions of a small scripted scene, frame by frame.
std::vector<float> RunScript() {
    // A runtime of its own, so each run starts from the same clock and an empty library.
    Platform::Runtime rt;
    GameObject& o = rt.world.Create("card");
    std::vector<float> trace;
    Tweener::Move(o, Vec3{1.7f, -2.3f, -4}, 0.37f).SetEase(Ease::InOutQuad).SetOnComplete([&] {
        Tweener::ScaleX(o, 0, 0.15f).SetEase(Ease::InCubic);
    });
    // This move begins after about 0.26 s, while the first one, lasting 0.37 s, is still running.
    // The overlap is part of what has to repeat exactly.
    Tweener::DelayedCall(0.21f, [&] { Tweener::Move(o, Vec2{-1, 1}, 0.3f).SetDelay(0.05f); });
    for (int i = 0; i < 60; ++i) {
        rt.Frame(DT);
        trace.insert(trace.end(), {o.Position().x, o.Position().y, o.Position().z, o.LocalScale().x});
    }
    return trace;
}

TEST(TweenerRuntimeTest, SameScriptGivesTheSameValuesEveryRun) {
    const std::vector<float> first = RunScript();
    // Exact comparison of 240 floats, four for each of 60 frames; even a difference in the last
    // bit fails.
    EXPECT_EQ(RunScript(), first);
}

TEST(TweenerRuntimeTest, EveryRuntimeStartsWithAnEmptyLibrary) {
    // Declared outside the inner block, so it is still there if the old call should fire under the
    // second runtime.
    bool leaked = false;
    {
        Platform::Runtime rt;
        Tweener::DelayedCall(0.5f, [&] { leaked = true; });
        rt.Frame(DT);
    }
    Platform::Runtime rt;
    EXPECT_EQ(Tweener::Count(), 0u);
    // A full second, twice the delay of the call left behind by the first runtime.
    for (int i = 0; i < 60; ++i) rt.Frame(DT);
    EXPECT_FALSE(leaked);
    bool ran = false;
    Tweener::DelayedCall(0.1f, [&] { ran = true; });
    for (int i = 0; i < 6; ++i) rt.Frame(DT);
    EXPECT_TRUE(ran);  // the new runtime's world drives its own library
}

}  // namespace
