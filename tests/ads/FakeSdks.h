// Recording fakes of the four ad and analytics SDKs: every call lands in one shared list, in order;
// a test fires any event, answers loads and start-ups, and answers the analytics dependency check
// on a real worker thread.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "ads/sdk/AdSdks.h"

namespace AdsTest {

// The calls of all four fakes, in the order made; safe from any thread (the analytics answer comes
// from a worker).
class CallLog {
public:
    void Add(std::string call) {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::move(call));
    }
    // Hands out a copy, so the caller can compare it while a worker goes on adding.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    // Matches whole entries: "LogEvent" does not count "LogEvent:level_start".
    size_t Count(const std::string& call) const {
        std::lock_guard lock(m_mutex);
        return static_cast<size_t>(std::count(m_calls.begin(), m_calls.end(), call));
    }
    void Clear() {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }

private:
    // Mutable so that the const readers can lock it too.
    mutable std::mutex m_mutex;
    std::vector<std::string> m_calls;
};

// Fires a handler that the game assigned; a missing one fails the test.
template <class Fn, class... A>
void Fire(const Fn& handler, const A&... args) {
    // The assertion returns from Fire before an empty std::function is called, which would throw.
    // It leaves only Fire: the test is marked as failed but its own body runs on.
    ASSERT_TRUE(static_cast<bool>(handler)) << "the game assigned no handler to this event";
    handler(args...);
}

inline AdSdk::AdInfo Info(const std::string& unit = "interstitial") { return {unit, "ironSource", "Bidding", "DefaultPlacement"}; }
inline AdSdk::AdError Err(int code = 509, const std::string& message = "No ads to show") { return {code, message}; }

// Just records: loading does not set ready, and no method here raises an event. The test sets
// ready and fires the events itself, which keeps their moment and order in its hands.
class FakeMediation : public AdSdk::MediationSdk {
public:
    explicit FakeMediation(CallLog& log) : m_log(log) {}
    bool ready = false;  // what IsInterstitialReady answers

    void SetClientSideCallbacks(bool enabled) override { m_log.Add(fmt::format("SetClientSideCallbacks:{}", enabled)); }
    std::string AdvertiserId() override {
        m_log.Add("AdvertiserId");
        return "ad-id-1";
    }
    void ValidateIntegration() override { m_log.Add("ValidateIntegration"); }
    std::string PluginVersion() override {
        m_log.Add("PluginVersion");
        return "7.2.1";
    }
    void SetMetaData(const std::string& key, const std::string& value) override {
        m_log.Add(fmt::format("SetMetaData:{}={}", key, value));
    }
    void Init(const std::string& appKey) override { m_log.Add("Init:" + appKey); }
    void ShouldTrackNetworkState(bool track) override { m_log.Add(fmt::format("ShouldTrackNetworkState:{}", track)); }
    void SetConsent(bool consent) override { m_log.Add(fmt::format("SetConsent:{}", consent)); }
    void OnApplicationPause(bool paused) override { m_log.Add(fmt::format("OnApplicationPause:{}", paused)); }
    void LoadInterstitial() override { m_log.Add("LoadInterstitial"); }
    // Left out of the log, so exact comparisons of the call list do not depend on how often the
    // game asks.
    bool IsInterstitialReady() override { return ready; }
    void ShowInterstitial() override { m_log.Add("ShowInterstitial"); }
    void LoadBanner(AdSdk::BannerSize, AdSdk::BannerPosition) override { m_log.Add("LoadBanner"); }
    void DisplayBanner() override { m_log.Add("DisplayBanner"); }
    void HideBanner() override { m_log.Add("HideBanner"); }

private:
    CallLog& m_log;
};

// Holds the log by reference, so the log has to outlive every ad handed to the game. Destroy only
// records the call; the object lives until its last owner lets go.
class FakeAppOpenAd : public AdSdk::AppOpenAd {
public:
    explicit FakeAppOpenAd(CallLog& log) : m_log(log) {}
    void Show() override { m_log.Add("AppOpenAd.Show"); }
    void Destroy() override { m_log.Add("AppOpenAd.Destroy"); }

private:
    CallLog& m_log;
};

class FakeAppOpen : public AdSdk::AppOpenSdk {
public:
    explicit FakeAppOpen(CallLog& log) : m_log(log) {}

    void SetiOSAppPauseOnBackground(bool pause) override { m_log.Add(fmt::format("SetiOSAppPauseOnBackground:{}", pause)); }
    // Keeps the callback instead of running it, so start-up stays unfinished until
    // CompleteInitialize. A second call replaces the callback of the first.
    void Initialize(std::function<void()> onComplete) override {
        m_log.Add("AppOpen.Initialize");
        m_initDone = std::move(onComplete);
    }
    // Queues the callback, so several loads can be open at once and are answered oldest first.
    // Orientation and request are not recorded.
    void Load(const std::string& adUnit, AdSdk::ScreenOrientation, const AdSdk::AdRequest&, LoadDone done) override {
        m_log.Add("AppOpen.Load:" + adUnit);
        m_pending.push_back(std::move(done));
    }

    // The callback is not cleared, so a second call runs it again. Without an earlier Initialize
    // this fails the test.
    void CompleteInitialize() { Fire(m_initDone); }
    size_t PendingLoads() const { return m_pending.size(); }
    // Answers the oldest load with a fresh ad, owned only by whoever keeps it; returns a view of it.
    std::weak_ptr<AdSdk::AppOpenAd> AnswerLoadWithAd() {
        auto ad = std::make_shared<FakeAppOpenAd>(m_log);
        // The view is taken before the ad is moved into the callback. The fake keeps no owner, so
        // the view expires as soon as the game drops the ad, which lets a test check ownership.
        std::weak_ptr<AdSdk::AppOpenAd> view = ad;
        TakePending()(std::move(ad), std::nullopt);
        return view;
    }
    // Passes both values on as given, so a test can answer with an error, with no ad, or with an
    // ad of its own.
    void AnswerLoadWith(std::shared_ptr<AdSdk::AppOpenAd> ad, std::optional<AdSdk::AdError> error) {
        TakePending()(std::move(ad), std::move(error));
    }

private:
    // Takes the entry out of the queue before the caller runs it, because a callback may ask for
    // the next load at once and so add to m_pending.
    LoadDone TakePending() {
        EXPECT_FALSE(m_pending.empty()) << "no load was asked for";
        // The expectation above has already failed the test; the empty lambda lets the caller go
        // on and call the result without throwing.
        if (m_pending.empty()) return [](std::shared_ptr<AdSdk::AppOpenAd>, std::optional<AdSdk::AdError>) {};
        LoadDone done = std::move(m_pending.front());
        m_pending.erase(m_pending.begin());
        return done;
    }

    CallLog& m_log;
    std::function<void()> m_initDone;
    std::vector<LoadDone> m_pending;
};

struct LoggedEvent {
    std::string name;
    std::vector<AdSdk::Parameter> parameters;
};

class FakeAnalytics : public AdSdk::AnalyticsSdk {
public:
    explicit FakeAnalytics(CallLog& log) : m_log(log) {}

    // The log's lock is released before this one is taken, so the two are not held together. A
    // later check replaces the stored callback.
    void CheckAndFixDependenciesAsync(std::function<void(AdSdk::DependencyStatus)> done) override {
        m_log.Add("CheckAndFixDependenciesAsync");
        std::lock_guard lock(m_mutex);
        m_dependencyDone = std::move(done);
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override {
        m_log.Add(fmt::format("SetAnalyticsCollectionEnabled:{}", enabled));
    }
    void LogEvent(const std::string& name, const std::vector<AdSdk::Parameter>& parameters) override {
        // The log gets only the name; the parameters go to m_events, to be read through Events.
        m_log.Add("LogEvent:" + name);
        std::lock_guard lock(m_mutex);
        m_events.push_back({name, parameters});
    }

    // Starts the answer on a worker thread of its own; the test joins it.
    std::thread AnswerOnWorker(AdSdk::DependencyStatus status) {
        std::function<void(AdSdk::DependencyStatus)> done;
        {
            // The callback is copied under the lock and run without it. It may call LogEvent,
            // which takes the same non-recursive mutex and would otherwise block itself. Copying
            // also leaves it in place for a second answer.
            std::lock_guard lock(m_mutex);
            done = m_dependencyDone;
        }
        EXPECT_TRUE(static_cast<bool>(done)) << "no dependency check was asked for";
        // A thread is started even without a callback, so the caller can join in either case.
        return std::thread([done, status] {
            if (done) done(status);
        });
    }
    std::vector<LoggedEvent> Events() const {
        std::lock_guard lock(m_mutex);
        return m_events;
    }

private:
    CallLog& m_log;
    mutable std::mutex m_mutex;
    std::function<void(AdSdk::DependencyStatus)> m_dependencyDone;
    std::vector<LoggedEvent> m_events;
};

class FakeAttribution : public AdSdk::AttributionSdk {
public:
    explicit FakeAttribution(CallLog& log) : m_log(log) {}
    void Start(const AdSdk::AttributionConfig& c) override {
        m_log.Add("Attribution.Start");
        config = c;
    }
    void TrackAdRevenue(const AdSdk::AdRevenue& revenue) override {
        m_log.Add("TrackAdRevenue:" + revenue.source);
        revenues.push_back(revenue);
    }
    // Empty until Start is called, so it also tells whether attribution was started. A second
    // Start overwrites it.
    std::optional<AdSdk::AttributionConfig> config;
    std::vector<AdSdk::AdRevenue> revenues;

private:
    CallLog& m_log;
};

// All four, wired to one call list.
struct FakeSdks {
    // Has to stay the first member: the fakes below take a reference to it, and members are built
    // in this order and destroyed in reverse.
    CallLog log;
    FakeMediation mediation{log};
    FakeAppOpen appOpen{log};
    FakeAnalytics analytics{log};
    FakeAttribution attribution{log};
    // Gives out pointers to the members, valid only as long as this struct lives.
    AdSdk::AdSdks All() { return {&mediation, &appOpen, &analytics, &attribution}; }
};

}  // namespace AdsTest
