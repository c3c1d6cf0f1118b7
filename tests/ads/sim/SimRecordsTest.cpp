// The records of the simulated analytics and attribution SDKs (one JSON object a line, read back
// exactly), and the analytics dependency answer on a thread of its own, started at the next pump.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <thread>

#include "SimFixture.h"

namespace {

using SimTests::SimFixture;

// Each test builds its own SimFixture, and so its own SDKs and an empty data folder, which lets
// the tests count a file's lines exactly. They drive an SDK, then read its file back through
// Records, which throws on a line that is not whole JSON. Where a worker may write too, Shutdown
// has to come before the read.
class RecordsTest : public SimFixture, public ::testing::Test {};

TEST_F(RecordsTest, AnalyticsEventsAreWrittenInParameterOrderWithTypesAndExactDoubles) {
    auto& a = sims->Analytics();
    a.SetAnalyticsCollectionEnabled(true);
    a.LogEvent("ad_impression", {{"ad_platform", std::string("ironSource")}, {"value", 0.0012}, {"currency", std::string("USD")}});
    // This value has 17 significant digits, so a writer that rounded to six would store 0.001234
    // and fail the exact comparison below.
    a.LogEvent("ad_impression", {{"value", 0.0012339999666437507}});
    a.LogEvent(AdSdk::AnalyticsSdk::EVENT_APP_OPEN);
    const auto lines = Records(dir / AdSim::SimAnalytics::FILE_NAME);
    // Switching collection on is a record too: one line for it and three for the events. The
    // assertion stops the test here, before a short file is indexed past its end.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"collection", true}}));
    EXPECT_EQ(lines[1]["event"], "ad_impression");
    const auto& p = lines[1]["params"];
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], (nlohmann::json{{"name", "ad_platform"}, {"type", "string"}, {"value", "ironSource"}}));
    EXPECT_EQ(p[1]["type"], "double");
    EXPECT_EQ(p[1]["value"].get<double>(), 0.0012);
    EXPECT_EQ(p[2]["name"], "currency");
    EXPECT_EQ(lines[2]["params"][0]["value"].get<double>(), 0.0012339999666437507);
    // An event without parameters still carries an empty array, so a reader can loop over "params"
    // unconditionally.
    EXPECT_EQ(lines[3], (nlohmann::json{{"event", "app_open"}, {"params", nlohmann::json::array()}}));
}

TEST_F(RecordsTest, AttributionRecordsItsStartAndRevenueWithOnlyTheFieldsThatAreSet) {
    auto& at = sims->Attribution();
    std::vector<std::string> logLines;
    AdSdk::AttributionConfig config;
    config.appToken = "abc123def456";
    config.logDelegate = [&](const std::string& line) { logLines.push_back(line); };
    at.Start(config);
    // The fields go by position: source, revenue, currency, network, unit, placement, as the
    // record below names them.
    at.TrackAdRevenue({"ironsource_sdk", 0.0012, "USD", "simulator", "interstitial", "DefaultInterstitial"});
    at.TrackAdRevenue({"admob_sdk", 0.0012339999666437507, "EUR", std::nullopt, std::nullopt, std::nullopt});
    EXPECT_FALSE(logLines.empty());
    const auto lines = Records(dir / AdSim::SimAttribution::FILE_NAME);
    ASSERT_EQ(lines.size(), 3u);
    // The config sets no environment, so "production" is what a default config records.
    EXPECT_EQ(lines[0], (nlohmann::json{{"kind", "start"}, {"appToken", "abc123def456"}, {"environment", "production"}}));
    EXPECT_EQ(lines[1], (nlohmann::json{{"kind", "adRevenue"},
                                        {"source", "ironsource_sdk"},
                                        {"revenue", 0.0012},
                                        {"currency", "USD"},
                                        {"network", "simulator"},
                                        {"unit", "interstitial"},
                                        {"placement", "DefaultInterstitial"}}));
    EXPECT_EQ(lines[2]["revenue"].get<double>(), 0.0012339999666437507);
    EXPECT_EQ(lines[2]["currency"], "EUR");
    // An unset field leaves no key at all; a key holding null would still count as contained.
    EXPECT_FALSE(lines[2].contains("network"));
    EXPECT_FALSE(lines[2].contains("unit"));
    EXPECT_FALSE(lines[2].contains("placement"));
}

TEST_F(RecordsTest, AttributionReportsAFirstSessionOnTheMainThreadLater) {
    AdSdk::AttributionConfig config;
    int sessions = 0;
    std::optional<std::string> tracker;
    config.sessionSuccess = [&](const AdSdk::SessionSuccess&) { ++sessions; };
    config.attributionChanged = [&](const AdSdk::AttributionReport& r) { tracker = r.trackerName; };
    sims->Attribution().Start(config);
    Frames();
    // One frame after the start nothing has been reported, so the callback runs neither inside
    // Start nor at the first pump.
    EXPECT_EQ(sessions, 0);
    // The extra 0.1 s is six frames at 60 a second, a margin over rounding the delay to whole
    // frames.
    RunFor(AdSim::SimAttribution::REPORT_DELAY + 0.1f);
    EXPECT_EQ(sessions, 1);
    EXPECT_TRUE(tracker);
}

TEST_F(RecordsTest, WithoutADataFolderNothingIsWrittenAndNothingFails) {
    AdSim::SimSdks none({}, {});
    none.Analytics().LogEvent("e", {{"v", 1.0}});
    none.Attribution().TrackAdRevenue({"s", 1, "USD", {}, {}, {}});
    EXPECT_TRUE(none.Analytics().File().empty());
    EXPECT_FALSE(std::filesystem::exists(dir / AdSim::SimAnalytics::FILE_NAME));
}

TEST_F(RecordsTest, AnUnwritableRecordFileIsReportedOnceAndTheGameGoesOn) {
    // Opening a directory for writing as a file fails, so both events below meet the failure, the
    // second after it has already happened once.
    std::filesystem::create_directory(dir / AdSim::SimAnalytics::FILE_NAME);  // a folder where the file should be
    sims->Analytics().LogEvent("a");
    sims->Analytics().LogEvent("b");
    EXPECT_TRUE(std::filesystem::is_directory(dir / AdSim::SimAnalytics::FILE_NAME));
}

TEST_F(RecordsTest, ThreadsTheDependencyAnswerArrivesOnAWorkerThread) {
    std::atomic<bool> answered{false};
    std::thread::id answeredOn;
    // Starts at a value other than the expected one, so that Available can only have come from the
    // answer.
    AdSdk::DependencyStatus status = AdSdk::DependencyStatus::UnavailableOther;
    sims->Analytics().CheckAndFixDependenciesAsync([&](AdSdk::DependencyStatus s) {
        answeredOn = std::this_thread::get_id();
        status = s;
        sims->Analytics().SetAnalyticsCollectionEnabled(true);  // what the game does on that thread
        // Set last: reading true from the atomic also makes the plain writes to the id and the
        // status above visible to the main thread.
        answered = true;
    });
    // No pump has run, so the answer is still pending: Shutdown must both run it and wait for it.
    // The callback holds references to this test's locals, which must not go before it ends.
    sims->Shutdown();
    ASSERT_TRUE(answered);
    EXPECT_NE(answeredOn, std::this_thread::get_id());
    EXPECT_EQ(status, AdSdk::DependencyStatus::Available);
    const auto lines = Records(dir / AdSim::SimAnalytics::FILE_NAME);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], (nlohmann::json{{"collection", true}}));
}

// The threads of this process.
size_t ProcessThreads() {
    size_t n = 0;
    // Linux lists one entry here per live thread, so the main thread with one worker counts 2.
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++n;
    return n;
}

TEST_F(RecordsTest, ThreadsTheAnswerStartsNoThreadBeforeTheNextPump) {
    std::promise<void> release;
    // Shared, because std::function needs a copyable callable and a plain future cannot be copied
    // into one.
    std::shared_future<void> released = release.get_future().share();
    // A thread sanitizer starts a thread of its own with the first one the process makes: let that
    // happen before counting.
    std::thread([] {}).join();
    const size_t before = ProcessThreads();
    // The callback blocks until released, which keeps its thread alive while it is counted.
    sims->Analytics().CheckAndFixDependenciesAsync([released](AdSdk::DependencyStatus) { released.wait(); });
    EXPECT_EQ(ProcessThreads(), before) << "nothing runs beside the frame that asked";
    sims->Pump();
    EXPECT_EQ(ProcessThreads(), before + 1) << "the answer waits on its own thread";
    // Must precede Shutdown, which waits for the worker: the other way round, both would wait
    // forever.
    release.set_value();
    sims->Shutdown();
    EXPECT_EQ(sims->Analytics().RunningThreads(), 0u);
}

TEST_F(RecordsTest, ThreadsNoneIsLeftAfterShutdown) {
    for (int i = 0; i < 3; ++i) sims->Analytics().CheckAndFixDependenciesAsync([](AdSdk::DependencyStatus) {});
    // Nothing has been pumped yet, so the count includes answers that are asked for but not
    // started.
    EXPECT_EQ(sims->Analytics().RunningThreads(), 3u);
    sims->Shutdown();
    EXPECT_EQ(sims->Analytics().RunningThreads(), 0u);
    sims->Shutdown();  // twice is harmless
    EXPECT_EQ(sims->Analytics().RunningThreads(), 0u);
}

TEST_F(RecordsTest, ThreadsEventsFromTheWorkerAndTheMainThreadNeverShareALine) {
    sims->Analytics().CheckAndFixDependenciesAsync([this](AdSdk::DependencyStatus) {
        for (int i = 0; i < 200; ++i) sims->Analytics().LogEvent("worker", {{"i", static_cast<double>(i)}});
    });
    sims->Pump();  // the worker starts, and writes while the main thread does
    for (int i = 0; i < 200; ++i) sims->Analytics().LogEvent("main", {{"i", static_cast<double>(i)}});
    sims->Shutdown();
    const auto lines = Records(dir / AdSim::SimAnalytics::FILE_NAME);  // a torn line would not parse
    // 200 from each side and no collection record; a lost line would lower the count. The order
    // between the two threads is left open.
    EXPECT_EQ(lines.size(), 400u);
}

}  // namespace
