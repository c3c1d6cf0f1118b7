// Tests that cross threads: the ads-removed list under concurrent changes, and the analytics
// dependency answer arriving on a worker thread.
#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "ads/AdsFixture.h"
#include "ads/AdsGameManager.h"
#include "ads/MyFirebase.h"

namespace AdsTest {
namespace {

using BaseKestrel::AdsRemovedList;
using BaseKestrel::MyFirebase;

// Half of the handlers are removed right after being added, so adds and removes from eight workers
// overlap. A lost add, a lost removal or a repeated id each shows in the final snapshot.
TEST(AdsRemovedThreadsTest, ConcurrentAddsAndRemovesLoseNoChange) {
    constexpr int THREADS = 8;
    constexpr int PER_THREAD = 400;
    AdsRemovedList list;
    // The outer vector gets its full size before a worker starts, so it does not move, and each
    // worker writes just kept[t], which needs no lock.
    std::vector<std::vector<AdsRemovedList::HandlerId>> kept(THREADS);
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t)
        workers.emplace_back([&list, &kept, t] {
            for (int i = 0; i < PER_THREAD; ++i) {
                const auto id = list.Add([] {});
                // Every other handler goes again at once, interleaved with the others' adds.
                if (i % 2 == 0)
                    EXPECT_TRUE(list.Remove(id));
                else
                    kept[t].push_back(id);
                (void)list.Snapshot()->size();
            }
        });
    // The workers hold list and kept by reference, and the count is final only once all of them
    // have ended.
    for (auto& w : workers) w.join();
    const auto handlers = list.Snapshot();
    // 8 * 400 / 2 = 1600 kept handlers plus the one a fresh list already holds: 1601.
    EXPECT_EQ(handlers->size(), 1u + THREADS * PER_THREAD / 2);
    std::set<AdsRemovedList::HandlerId> ids;
    for (const auto& e : *handlers) ids.insert(e.id);
    // The set drops repeats, so equal sizes mean that no two entries share an id.
    EXPECT_EQ(ids.size(), handlers->size());
    for (const auto& mine : kept)
        for (auto id : mine) EXPECT_EQ(ids.count(id), 1u);
}

TEST(AdsRemovedThreadsTest, FacadeListIsSharedAndStartsWithItsHandler) {
    auto& list = BaseKestrel::AdsGameManager::OnAdsRemoved;
    // The list is static and outlives single tests, so the test compares with this starting size,
    // not a fixed one.
    const size_t before = list.Snapshot()->size();
    EXPECT_GE(before, 1u);
    std::thread other([&list] {
        const auto id = list.Add([] {});
        EXPECT_TRUE(list.Remove(id));
    });
    other.join();
    EXPECT_EQ(list.Snapshot()->size(), before);
}

class MyFirebaseThreadsTest : public AdsFixture {
protected:
    // The SDK has to be set before the component wakes, as waking is what asks for the dependency
    // check. With nullptr nothing is asked.
    MyFirebase& MakeFirebase(AdSdk::AnalyticsSdk* sdk) {
        auto& f = rt.world.Create("MyFirebase").AddComponent<MyFirebase>();
        f.SetSdk(sdk);
        rt.world.WakeNewComponents();
        return f;
    }
};

TEST_F(MyFirebaseThreadsTest, AvailableAnswerOnAWorkerMakesItReadyAndSwitchesCollectionOn) {
    MyFirebase& f = MakeFirebase(&sdks.analytics);
    EXPECT_EQ(sdks.log.Calls(), std::vector<std::string>{"CheckAndFixDependenciesAsync"});
    f.SendLogEvent("too_early");  // before the answer: skipped
    std::thread worker = sdks.analytics.AnswerOnWorker(AdSdk::DependencyStatus::Available);
    while (!f.isReady()) std::this_thread::yield();  // the main thread reads while the worker writes
    // The loop above only shows that the flag is up. The join makes sure the whole answer has run
    // before the call order is checked.
    worker.join();
    f.SendLogEvent("level_start");
    f.SendEventAppOpen();
    // The exact list also proves that too_early left no call behind.
    EXPECT_EQ(sdks.log.Calls(), (std::vector<std::string>{"CheckAndFixDependenciesAsync",
                                                          "SetAnalyticsCollectionEnabled:true",
                                                          "LogEvent:level_start", "LogEvent:app_open"}));
    const auto events = sdks.analytics.Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_TRUE(events[0].parameters.empty());
    EXPECT_EQ(CountLines("info", "MyFirebase:\tisReady = true, Firebase is ready to use"), 1u);
    EXPECT_EQ(CountLines("info", "Enabling data collection."), 1u);
    EXPECT_EQ(CountLines("info", "MyFirebase:\tlevel_start"), 1u);
}

TEST_F(MyFirebaseThreadsTest, OtherAnswerLeavesItNotReadyAndSendsNothing) {
    MyFirebase& f = MakeFirebase(&sdks.analytics);
    sdks.analytics.AnswerOnWorker(AdSdk::DependencyStatus::UnavailableUpdaterequired).join();
    EXPECT_FALSE(f.isReady());
    f.SendLogEvent("level_start");
    f.SendEventAppOpen();
    EXPECT_EQ(sdks.log.Calls(), std::vector<std::string>{"CheckAndFixDependenciesAsync"});
    EXPECT_EQ(CountLines("error", "MyFirebase:\tCould not resolve all Firebase dependencies: UnavailableUpdaterequired"),
              1u);
}

TEST_F(MyFirebaseThreadsTest, AnswerAfterTheComponentIsGoneIsHarmless) {
    MyFirebase& f = MakeFirebase(&sdks.analytics);
    // Destruction goes through during the next frame, after which f must not be used.
    f.gameObject().Destroy();
    rt.Frame(FRAME);
    EXPECT_EQ(MyFirebase::Instance, nullptr);
    sdks.analytics.AnswerOnWorker(AdSdk::DependencyStatus::Available).join();
    // The fake still holds the callback after the component has gone, and running it still
    // switches collection on, once.
    EXPECT_EQ(sdks.log.Count("SetAnalyticsCollectionEnabled:true"), 1u);
}

TEST_F(MyFirebaseThreadsTest, WithoutAnSdkNothingStarts) {
    MyFirebase& f = MakeFirebase(nullptr);
    f.SendLogEvent("level_start");
    EXPECT_FALSE(f.isReady());
    EXPECT_TRUE(sdks.log.Calls().empty());
}

}  // namespace
}  // namespace AdsTest
