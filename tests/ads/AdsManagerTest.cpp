// Tests of the orchestrator's start-up, interstitials, banner and pause countdowns.
#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsFixture.h"

namespace AdsTest {
namespace {

using Strings = std::vector<std::string>;

class AdsManagerTest : public AdsFixture {};

// Checks the start-up as one exact sequence, so an added, dropped or moved SDK call fails here.
// The interstitial load comes last and does not wait for the mediation SDK to report that it is
// initialised.
TEST_F(AdsManagerTest, CreationStartsBothSdksInOrderThenLoadsAnInterstitial) {
    AdsManager& m = MakeManager();
    EXPECT_EQ(AdsManager::Instance, &m);
    // The object must survive a scene change, because the SDKs keep calling its handlers for the
    // whole run.
    EXPECT_TRUE(m.gameObject().Persistent());
    EXPECT_EQ(sdks.log.Calls(), (Strings{"SetiOSAppPauseOnBackground:true", "AppOpen.Initialize",
                                         "SetClientSideCallbacks:true", "AdvertiserId", "ValidateIntegration",
                                         "PluginVersion", "SetMetaData:do_not_sell=false",
                                         "SetMetaData:Facebook_IS_CacheFlag=IMAGE", "Init:key-1",
                                         "ShouldTrackNetworkState:true", "SetConsent:true", "LoadInterstitial"}));
    EXPECT_EQ(CountLines("info", "AdsManager : Instance == null"), 1u);
    EXPECT_EQ(CountLines("error", "AdsManager : Start"), 1u);
    // Every handler is in place once the component is enabled.
    const auto& e = sdks.mediation.events;
    // A handler that is not assigned would lose its event without a sign, so each one is checked
    // by its conversion to bool.
    for (bool assigned : {bool(e.sdkInitializationCompleted), bool(e.impressionDataReady), bool(e.bannerLoaded),
                          bool(e.bannerLoadFailed), bool(e.bannerClicked), bool(e.bannerScreenPresented),
                          bool(e.bannerScreenDismissed), bool(e.bannerLeftApplication), bool(e.interstitialReady),
                          bool(e.interstitialLoadFailed), bool(e.interstitialOpened), bool(e.interstitialClicked),
                          bool(e.interstitialShowSucceeded), bool(e.interstitialShowFailed),
                          bool(e.interstitialClosed), bool(sdks.appOpen.appStateChanged)})
        EXPECT_TRUE(assigned);
}

TEST_F(AdsManagerTest, NoLoadIsAskedForAnInterstitialThatIsAlreadyReady) {
    // Set before the manager exists, so the count of zero covers both the start-up and the
    // completed initialisation. The latter still loads the banner, which shows that its handler
    // did run.
    sdks.mediation.ready = true;
    MakeManager();
    Fire(sdks.mediation.events.sdkInitializationCompleted);
    EXPECT_EQ(sdks.log.Count("LoadInterstitial"), 0u);
    EXPECT_EQ(sdks.log.Count("LoadBanner"), 1u);
}

TEST_F(AdsManagerTest, SecondInstanceDestroysItsObjectAndStartsNothing) {
    AdsManager& first = MakeManager();
    sdks.log.Clear();
    // The second manager gets the same SDKs and settings before it wakes. The empty call log below
    // thus also shows that SetSdks and Configure ask nothing of an SDK.
    AdsManager& second = MakeManager();
    EXPECT_EQ(AdsManager::Instance, &first);
    EXPECT_TRUE(second.gameObject().Destroyed());
    EXPECT_TRUE(sdks.log.Calls().empty());
    EXPECT_EQ(CountLines("info", "AdsManager : Instance != this"), 1u);
    // Lets a frame pass after the destruction; the end of the second object must not unhook the
    // handlers of the first.
    rt.Frame(FRAME);
    // The survivor's handlers still answer.
    Fire(sdks.mediation.events.bannerLoadFailed, Err());
    EXPECT_EQ(first.countAdsBanner, 1);
}

TEST_F(AdsManagerTest, EnableLogSwitchesTheWholeLogOff) {
    // True silences the log of the whole process. The fixture's destructor switches it on again,
    // or later tests that count lines would find none.
    MakeManager([](Ads::AdSettings& s) { s.EnableLog = true; });
    EXPECT_FALSE(Platform::Log::Enabled());
}

TEST_F(AdsManagerTest, EnableLogFalseSwitchesTheLogOn) {
    // Switched off first, so that finding it on can only be the work of the creation.
    Platform::Log::SetEnabled(false);
    MakeManager();
    EXPECT_TRUE(Platform::Log::Enabled());
}

// --- ShowInterstitial: the callback once on each path ---

struct ShowCase {
    const char* name;
    bool online;
    bool ready;
    bool paused;
    Strings calls;       // what the SDK is asked during the request
    // Expected isShowingIntertitial after the request; true only where the SDK was asked to show.
    bool showingAfter;
};
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class ShowPathTest : public AdsFixture, public ::testing::WithParamInterface<ShowCase> {};

// Runs a request down each path twice, with and without a callback. Whatever stops the ad, the
// callback must have run by the time ShowInterstitial returns, since the game continues from it.
TEST_P(ShowPathTest, CallbackRunsOnceRightAfterTheRequest) {
    const ShowCase& c = GetParam();
    AdsManager& m = MakeReadyManager();
    if (c.paused) {
        // A close is what starts the countdown that shuts the gate, so the pause is reached
        // through the event and not by setting the flag.
        Fire(sdks.mediation.events.interstitialClosed, Info());
        // Run before the log is cleared, so a load asked for by the close cannot be taken for one
        // of the request.
        rt.Frame(FRAME);  // the reload after the close
    }
    sdks.mediation.ready = c.ready;
    SetOnline(c.online);
    sdks.log.Clear();
    int calls = 0;
    Strings seenByCallback;
    m.ShowInterstitial([&] {
        ++calls;
        // Copies the calls made so far. Equal to the full list afterwards, it proves that the SDK
        // was asked before the callback ran and not again after it.
        seenByCallback = sdks.log.Calls();
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenByCallback, c.calls);
    EXPECT_EQ(sdks.log.Calls(), c.calls);
    EXPECT_EQ(m.isShowingIntertitial, c.showingAfter);
    // An empty callback is allowed on the same path.
    m.isShowingIntertitial = false;
    // The flag was put back first because the shown path leaves it set; both requests thus start
    // alike.
    m.ShowInterstitial({});
    // One line for each of the two requests: it is written before the checks, so the offline and
    // paused paths have it too.
    EXPECT_EQ(CountLines("error", "showIntertital 00"), 2u);
}

// Each refusal has a single cause: offline has an ad ready, notReady is online, and paused is both
// online and ready. Only notReady asks for a load.
INSTANTIATE_TEST_SUITE_P(
    Paths, ShowPathTest,
    ::testing::Values(ShowCase{"offline", false, true, false, {}, false},
                      ShowCase{"notReady", true, false, false, {"LoadInterstitial"}, false},
                      ShowCase{"paused", true, true, true, {}, false},
                      ShowCase{"shown", true, true, false, {"ShowInterstitial"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, ShownInterstitialRunsTheCallbackBeforeItCloses) {
    AdsManager& m = MakeReadyManager();
    bool closedBeforeCallback = false;
    bool closed = false;
    // Wraps the manager's own handler. The capture copies it before the assignment replaces it, so
    // the wrapper can note the close and then pass it on.
    sdks.mediation.events.interstitialClosed = [&, handler = sdks.mediation.events.interstitialClosed](
                                                   const AdSdk::AdInfo& i) {
        closed = true;
        handler(i);
    };
    m.ShowInterstitial([&] { closedBeforeCallback = closed; });
    EXPECT_EQ(CountLines("error", "showIntertital now"), 1u);
    Fire(sdks.mediation.events.interstitialOpened, Info());
    Fire(sdks.mediation.events.interstitialClosed, Info());
    EXPECT_TRUE(closed);
    // The callback does not wait for the ad to close: it ran inside the request, before either
    // event was fired.
    EXPECT_FALSE(closedBeforeCallback);
    EXPECT_FALSE(m.isShowingIntertitial);
}

// --- the pauses ---

TEST_F(AdsManagerTest, AfterACloseRequestsShowNothingFor59SecondsThenTheNewAdShows) {
    AdsManager& m = MakeReadyManager();
    m.ShowInterstitial({});
    // Without this the fake would still report an ad ready, and the close would have no reason to
    // load another.
    sdks.mediation.ready = false;
    Fire(sdks.mediation.events.interstitialClosed, Info());
    EXPECT_FALSE(m.isCanShowAD);
    EXPECT_FALSE(m.isCanshowADReumseCheck);
    // A countdown writes its first value at once, already one lower than the period, so the gate
    // opens one second earlier than the period says.
    EXPECT_EQ(CountLines("error", "ADTIME Resume --- ShowADIntertitial:59"), 1u);
    EXPECT_EQ(CountLines("error", "ADTIME Resume --- ResumeIntertitial:59"), 1u);
    rt.Frame(FRAME);
    EXPECT_EQ(sdks.log.Count("LoadInterstitial"), 1u);  // reloaded one frame after the close
    Fire(sdks.mediation.events.interstitialReady, Info());
    sdks.mediation.ready = true;
    sdks.log.Clear();

    int callbacks = 0;
    // With the frame above this makes 3535 frames, just under the 3540 of 59 s. The next wait adds
    // 12 and crosses that mark.
    Wait(58.9f);
    m.ShowInterstitial([&] { ++callbacks; });
    EXPECT_EQ(sdks.log.Count("ShowInterstitial"), 0u);
    EXPECT_FALSE(m.isCanShowAD);
    Wait(0.2f);
    EXPECT_TRUE(m.isCanShowAD);
    EXPECT_TRUE(m.isCanshowADReumseCheck);
    EXPECT_EQ(CountLines("error", "ADTIME Resume --- ShowADIntertitial:0"), 1u);
    m.ShowInterstitial([&] { ++callbacks; });
    EXPECT_EQ(sdks.log.Count("ShowInterstitial"), 1u);
    // The refused request ran its callback as well as the shown one.
    EXPECT_EQ(callbacks, 2);
}

TEST_F(AdsManagerTest, CountdownEndsOneSecondAndOneFrameAfterTheGateOpens) {
    // Both periods are shortened because HasRoutines() stays true while either countdown runs. A
    // period of 3 counts 2, 1, 0, so the gates open after 2 s.
    AdsManager& m = MakeReadyManager([](Ads::AdSettings& s) { s.ADtimeNormal = 3; s.Timer_Resume = 3; });
    Fire(sdks.mediation.events.interstitialClosed, Info());
    rt.Frame(FRAME);  // the reload routine ends here
    // 117 frames and the one before make 118, or 1.97 s: still short of the 120 at which the gate
    // opens.
    Wait(1.95f);
    EXPECT_FALSE(m.isCanShowAD);
    Wait(0.1f);  // 2 s after the close
    EXPECT_TRUE(m.isCanShowAD);
    // The gate is open but the routine still has its last wait to do, so an open gate does not
    // mean that the countdown has ended.
    EXPECT_TRUE(m.HasRoutines());
    Wait(1.0f);  // the last one-second wait is over; the routine waits one more frame
    rt.Frame(FRAME);
    EXPECT_FALSE(m.HasRoutines());
}

TEST_F(AdsManagerTest, ClickRestartsBothPausesAndTheCloseRestartsThemAgain) {
    AdsManager& m = MakeReadyManager();
    Fire(sdks.mediation.events.interstitialClosed, Info());  // t = 0: gates open again at 59
    Wait(30);
    Fire(sdks.mediation.events.interstitialClicked, Info());  // t = 30: at 89
    Wait(20);
    Fire(sdks.mediation.events.interstitialClosed, Info());  // t = 50: at 109
    // The earlier deadlines, 59 and 89, both fall inside this wait. A countdown left running by a
    // restart would open its gate there, and the checks below would see it.
    Wait(58.9f);
    EXPECT_FALSE(m.isCanShowAD);
    EXPECT_FALSE(m.isCanshowADReumseCheck);
    Wait(0.2f);
    EXPECT_TRUE(m.isCanShowAD);
    EXPECT_TRUE(m.isCanshowADReumseCheck);
    // Each restart stopped the one before: the gates opened once each.
    EXPECT_EQ(CountLines("error", "ADTIME Resume --- ShowADIntertitial:0"), 1u);
    EXPECT_EQ(CountLines("error", "ADTIME Resume --- ResumeIntertitial:0"), 1u);
    // Three events, three starts: the close, the click and the second close each begin a new
    // countdown.
    EXPECT_EQ(CountLines("error", "UpdateTimerCanShowADIntertitial"), 3u);
    EXPECT_EQ(CountLines("error", "UpdateTimerCanShowADResumeIntertitial"), 3u);
}

// With a period of 1 the first value is already 0, so no frame is needed and the request that
// follows goes straight through.
TEST_F(AdsManagerTest, PeriodOfOneClosesAndReopensTheGateWithinTheCall) {
    AdsManager& m = MakeReadyManager([](Ads::AdSettings& s) { s.ADtimeNormal = 1; s.Timer_Resume = 1; });
    Fire(sdks.mediation.events.interstitialClicked, Info());
    EXPECT_TRUE(m.isCanShowAD);
    EXPECT_TRUE(m.isCanshowADReumseCheck);
    EXPECT_EQ(CountLines("error", "ADTIME Resume --- ShowADIntertitial:0"), 1u);
    m.ShowInterstitial({});
    EXPECT_EQ(sdks.log.Count("ShowInterstitial"), 1u);
}

TEST_F(AdsManagerTest, CountdownOfAnotherKindTouchesNoGate) {
    AdsManager& m = MakeReadyManager();
    // One gate is shut by hand and the other left open, so both a wrong opening and a wrong
    // closing would show.
    m.isCanShowAD = false;
    // The label picks the gate. This countdown reaches 0 inside StartRoutine, as its line shows,
    // yet it matches neither gate.
    m.StartRoutine(m.AOAResume("other", 3, 1));
    EXPECT_FALSE(m.isCanShowAD);
    EXPECT_TRUE(m.isCanshowADReumseCheck);
    EXPECT_EQ(CountLines("error", "ADTIME Resume --- other:0"), 1u);
}

TEST_F(AdsManagerTest, ShowFailureClearsTheShowingFlagStartsNoPauseAndLoadsAgain) {
    AdsManager& m = MakeReadyManager();
    m.ShowInterstitial({});
    ASSERT_TRUE(m.isShowingIntertitial);
    // Makes the new load visible: an ad that still counted as ready would not be asked for again.
    sdks.mediation.ready = false;
    Fire(sdks.mediation.events.interstitialShowFailed, Err(520, "show failed"), Info());
    EXPECT_FALSE(m.isShowingIntertitial);
    EXPECT_TRUE(m.isCanShowAD);
    EXPECT_TRUE(m.isCanshowADReumseCheck);
    // Counted without running a frame: after a failed show the load is asked for at once, while
    // after a close or a failed load it waits for the next frame.
    EXPECT_EQ(sdks.log.Count("LoadInterstitial"), 1u);
    EXPECT_EQ(CountLines("info", "AdsManager : I got InterstitialOnAdShowFailedEvent With Error "
                                 "code: 520, description: show failed And AdInfo " +
                                     Info().ToString()),
              1u);
}

// --- bounded retries ---

TEST_F(AdsManagerTest, ThreeBannerFailuresLeaveTheRunWithoutABanner) {
    AdsManager& m = MakeManager();
    Fire(sdks.mediation.events.sdkInitializationCompleted);
    for (int i = 0; i < 3; ++i) Fire(sdks.mediation.events.bannerLoadFailed, Err());
    Wait(5);
    // Failures one and two each ask for a new load at once; the third reaches the limit and asks
    // for none. The wait before shows that no late retry follows.
    EXPECT_EQ(sdks.log.Count("LoadBanner"), 3u);  // the first load and two retries
    EXPECT_EQ(m.countAdsBanner, 3);
    m.showBanner();
    // Showing is still passed to the SDK after the limit; being online, it is not followed by a
    // hide.
    EXPECT_EQ(sdks.log.Count("DisplayBanner"), 1u);
    EXPECT_EQ(sdks.log.Count("HideBanner"), 0u);
}

TEST_F(AdsManagerTest, BannerLoadResetsTheFailureCount) {
    AdsManager& m = MakeManager();
    Fire(sdks.mediation.events.sdkInitializationCompleted);
    Fire(sdks.mediation.events.bannerLoadFailed, Err());
    Fire(sdks.mediation.events.bannerLoaded, Info("banner"));
    EXPECT_EQ(m.countAdsBanner, 0);
    Fire(sdks.mediation.events.bannerLoadFailed, Err());
    Fire(sdks.mediation.events.bannerLoadFailed, Err());
    // The count runs 1, 0, 1, 2 and never reaches 3, so each of the three failures gets its retry:
    // 1 + 3 = 4 loads.
    EXPECT_EQ(sdks.log.Count("LoadBanner"), 4u);
}

TEST_F(AdsManagerTest, BannerShownOfflineIsHiddenAtOnce) {
    AdsManager& m = MakeManager();
    SetOnline(false);
    sdks.log.Clear();
    m.showBanner();
    // The display comes before the hide, so the banner ends up hidden; the other order would leave
    // it showing.
    EXPECT_EQ(sdks.log.Calls(), (Strings{"DisplayBanner", "HideBanner"}));
    EXPECT_EQ(CountLines("error", "showBanner"), 1u);
}

TEST_F(AdsManagerTest, ThreeInterstitialFailuresStopTheRetriesUntilTheNextRequest) {
    AdsManager& m = MakeManager();
    sdks.log.Clear();
    Fire(sdks.mediation.events.interstitialLoadFailed, Err());
    EXPECT_EQ(sdks.log.Count("LoadInterstitial"), 0u);  // the retry waits for the next frame
    rt.Frame(FRAME);
    EXPECT_EQ(sdks.log.Count("LoadInterstitial"), 1u);
    Fire(sdks.mediation.events.interstitialLoadFailed, Err());
    rt.Frame(FRAME);
    Fire(sdks.mediation.events.interstitialLoadFailed, Err());
    Wait(5);
    // The log was cleared after the start-up load, so these two are the retries of the first and
    // second failures.
    EXPECT_EQ(sdks.log.Count("LoadInterstitial"), 2u);
    EXPECT_EQ(m.countLoadIntertitical, 3);
    int callbacks = 0;
    m.ShowInterstitial([&] { ++callbacks; });
    // The limit holds back only the automatic retries; a request that finds no ad ready still asks
    // for one.
    EXPECT_EQ(sdks.log.Count("LoadInterstitial"), 3u);
    EXPECT_EQ(callbacks, 1);
    Fire(sdks.mediation.events.interstitialReady, Info());
    // Only now, with an ad loaded, does a later failure get its full set of retries again.
    EXPECT_EQ(m.countLoadIntertitical, 0);
}

// --- pause notification, missing SDKs, state ---

TEST_F(AdsManagerTest, AppPauseIsPassedToTheMediationSdk) {
    MakeManager();
    sdks.log.Clear();
    rt.world.SetPaused(true);
    rt.world.SetPaused(false);
    // Both directions are passed on, in order, with nothing else asked of an SDK on the return.
    EXPECT_EQ(sdks.log.Calls(), (Strings{"OnApplicationPause:true", "OnApplicationPause:false"}));
}

TEST_F(AdsManagerTest, WithoutSdksEveryCallIsHarmlessAndEachIsReportedOnce) {
    // Built with no SDKs at all, so each entry point below meets a null one and must come back
    // without a call.
    AdsManager& m = MakeManager({}, false);
    int callbacks = 0;
    m.ShowInterstitial([&] { ++callbacks; });
    m.ShowInterstitial([&] { ++callbacks; });
    m.showBanner();
    m.LoadAd();
    m.ShowAdIfAvailable();
    m.OnAppStateChanged(AdSdk::AppState::Foreground);
    m.sendRevenueAdmodToFirebase({1234, "EUR", 0});
    m.sendRevenueAdmodToAdjust({1234, "EUR", 0});
    rt.world.SetPaused(true);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(m.isInterstitialReady());
    // Several of the calls above need the mediation SDK, yet its warning is written once, so a run
    // without SDKs does not fill the log.
    for (const char* what : {"mediation", "app-open ad", "analytics", "attribution"})
        EXPECT_EQ(CountLines("warning", fmt::format("AdsManager : no {} SDK in this run; its part of the ads is off",
                                                    what)),
                  1u)
            << what;
}

TEST_F(AdsManagerTest, StateHoldsTheFlagsAndCounters) {
    AdsManager& m = MakeReadyManager();
    Fire(sdks.mediation.events.bannerLoadFailed, Err());
    m.ShowInterstitial({});
    nlohmann::json state;
    m.AddState(state);
    // The whole object is compared, so a key added to AddState must be added here too. The banner
    // failure gives the count of 1, and the request sets the showing flag.
    EXPECT_EQ(state["ads"], (nlohmann::json{{"interstitialReady", true},
                                            {"isCanShowAD", true},
                                            {"isShowingIntertitial", true},
                                            {"isCanshowADReumseCheck", true},
                                            {"countLoadIntertitical", 0},
                                            {"countAdsBanner", 1},
                                            {"appOpenHeld", false},
                                            {"isShowingAd", false},
                                            {"isResumeShowAD", false}}));
}

// Uses no fixture, because there the runtime would live until the end of the test. Here the inner
// block ends it while the fakes stay, as they would in the app.
TEST(AdsManagerLifeTest, HandlersLeftWithTheSdksDoNothingOnceTheManagerIsGone) {
    FakeSdks sdks;
    {
        Platform::Runtime rt;
        AdsManager& m = rt.world.Create("AdsManager").AddComponent<AdsManager>();
        m.SetSdks(sdks.All());
        rt.world.WakeNewComponents();
        // Done while the manager is alive; the load is answered only after it is gone, so the
        // answer reaches a handler without its owner.
        sdks.appOpen.CompleteInitialize();
    }
    // The destroyed manager must clear the pointer, or the next one would take itself for a second
    // instance.
    EXPECT_EQ(AdsManager::Instance, nullptr);
    sdks.log.Clear();
    Fire(sdks.mediation.events.interstitialClosed, Info());
    Fire(sdks.mediation.events.sdkInitializationCompleted);
    Fire(sdks.appOpen.appStateChanged, AdSdk::AppState::Foreground);
    sdks.appOpen.AnswerLoadWithAd();
    EXPECT_TRUE(sdks.log.Calls().empty());
}

}  // namespace
}  // namespace AdsTest
