// Tests of the multi-target callbacks.
#include "framework/CallBack.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using BaseKestrel::CallBack;
using BaseKestrel::CallBackOf;

// Callbacks are filled through assignment, += and Add, then invoked, and the tests judge them by
// what the target lambdas did to locals captured by reference. Targets may also change the
// callback that is running them, and an empty callback can still be called.
TEST(CallBackTest, TargetsRunInTheOrderAdded) {
    std::string order;
    CallBack cb = [&] { order += 'a'; };
    cb += [&] { order += 'b'; };
    cb.Add([&] { order += 'c'; });
    cb();
    cb();
    EXPECT_EQ(order, "abcabc");
    EXPECT_EQ(cb.Size(), 3u);
}

TEST(CallBackTest, OneArgumentReachesEveryTarget) {
    int sum = 0;
    CallBackOf<int> cb = [&](int v) { sum += v; };
    cb += [&](int v) { sum += 10 * v; };
    cb(3);
    EXPECT_EQ(sum, 33);
}

TEST(CallBackTest, TargetAddedDuringACallRunsFromTheNextCall) {
    int added = 0;
    CallBack cb;
    cb += [&] { cb += [&] { ++added; }; };
    cb();
    EXPECT_EQ(added, 0);
    cb();
    EXPECT_EQ(added, 1);
}

TEST(CallBackTest, TargetMayClearItsOwnCallback) {
    int calls = 0;
    CallBack cb;
    cb += [&] { cb.Clear(); };
    cb += [&] { ++calls; };
    cb();
    // The second target still runs after the first has cleared the list, so Clear affects later
    // calls, not the one under way.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cb.Empty());
}

TEST(CallBackTest, EmptyCallbackIsFalseAndCallingItDoesNothing) {
    CallBack cb;
    EXPECT_FALSE(cb);
    cb();  // logged as a mistake, not a crash
    // An empty std::function is not kept as a target.
    cb += std::function<void()>();
    EXPECT_TRUE(cb.Empty());
}

}  // namespace
