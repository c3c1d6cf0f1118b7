#include "app/GameApp.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>

#include "app/ScriptDriver.h"
#include "app/StartupClock.h"
#include "platform/Log.h"
#include "platform/UiButton.h"
#include "platform/WindowState.h"
#include "platform/sdl/SdlBackend.h"
#include "screens/GameScenes.h"
#include "screens/TableSolve.h"

namespace App {

namespace {

constexpr float SCRIPT_FRAME = 1.0f / 60;
constexpr double MAX_FRAME_SECONDS = 0.1;  // a stall (a debugger, a dragged window) is not game time
constexpr auto FRAME_TIME = std::chrono::nanoseconds(1'000'000'000 / 60);
constexpr int STILL_FRAMES = 30;  // half a second without a change: the picture stands still
constexpr auto PAUSED_LOOK = std::chrono::milliseconds(50);  // how often a paused window looks for its return

uint64_t SeedFromClock() {
    return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// Hands a checked web address to the desktop's browser as one argument (no shell). The browser is
// started by a grandchild, so that nothing is left to reap.
bool OpenInBrowser(const std::string& url) {
    Platform::Log::Info("Application: opening {}", url);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        if (fork() == 0) {
            execlp("xdg-open", "xdg-open", url.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

nlohmann::json RectJson(const Platform::Rect& r) {
    return {{"x", r.centre.x}, {"y", r.centre.y}, {"w", r.size.x}, {"h", r.size.y}};
}

}  // namespace

GameApp::GameApp(const Options& options, const Screens::GameSettings& settings) : m_options(options) {
    Platform::Log::Init(options.dataDir / "log.txt", !options.quiet);
    Platform::RuntimeOptions ro;
    ro.dataDir = options.dataDir;
    ro.seed = options.seed.value_or(SeedFromClock());
    m_runtime = std::make_unique<Platform::Runtime>(ro);
    auto& app = m_runtime->app;
    app.SetIdentifier(settings.appIdentifier);
    app.SetScreenSize({static_cast<float>(options.width), static_cast<float>(options.height)});
    if (options.offline) app.SetReachability(Platform::Reachability::NotReachable);
    // Headless, an address is only recorded (Application remembers every one asked for).
    if (!options.headless) app.SetUrlOpener(OpenInBrowser);

    Platform::BackendOptions bo;
    bo.headless = options.headless;
    bo.screen = app.ScreenSize();
    if (!options.headless) bo.windowStateFile = options.dataDir / Platform::WINDOW_STATE_FILE;
    m_backend = Platform::Sdl::CreateBackend(bo);
    // Logged once the backend stands, so that a machine without a display gets its one line only.
    Platform::Log::Info("Game: solitaire {} starting, random seed {} (replay with --seed {})", GAME_VERSION, ro.seed,
                        ro.seed);

    Screens::LaunchOptions lo;
    lo.devKeys = options.devKeys;
    lo.testWin = options.testWin;
    lo.deal = options.deal;
    lo.settings = settings;
    m_ads = std::make_unique<AdSim::SimSdks>(settings.sim, options.dataDir);
    lo.sdks = m_ads->Sdks();
    Screens::RegisterScenes(m_runtime->world, lo);
    m_runtime->world.LoadSceneAsync(Screens::FIRST_SCENE);
}

GameApp::~GameApp() {
    if (m_runtime) {
        // Silence first: the sound device closes on its own thread while the rest is stored and let go.
        m_runtime->SetAudio(nullptr);
        m_runtime->prefs.Save();
    }
    if (m_ads) m_ads->Shutdown();  // no SDK thread outlives the game
    m_runtime.reset();  // the world goes before the backend's textures and mixer, and before the SDKs it uses
    m_ads.reset();
    m_backend.reset();
}

void GameApp::PumpAds() {
    // The app's trips to the background and back reach the app-open SDK as its state.
    if (m_runtime->world.Paused() != m_wasPaused) {
        m_wasPaused = m_runtime->world.Paused();
        m_ads->AppOpen().SetAppState(m_wasPaused ? AdSdk::AppState::Background : AdSdk::AppState::Foreground);
    }
    m_ads->Pump();
}

std::string GameApp::AdsCommand(const std::vector<std::string>& w) {
    auto& ads = *m_ads;
    const std::string& what = w[0];
    if (what == "fill") {
        ads.SetFillRate(std::stod(w[1]));
    } else if (what == "fail") {
        const AdSim::SimAdKind kind = w[1] == "banner"    ? AdSim::SimAdKind::Banner
                                      : w[1] == "appopen" ? AdSim::SimAdKind::AppOpen
                                                          : AdSim::SimAdKind::Interstitial;
        ads.FailNextLoads(kind, std::stoi(w[2]));
    } else if (what == "showfail") {
        ads.FailNextShows(AdSim::SimAdKind::Interstitial, std::stoi(w[1]));
        ads.FailNextShows(AdSim::SimAdKind::AppOpen, std::stoi(w[1]));
    } else if (what == "revenue") {
        ads.SetRevenue(w[1] == "none" ? std::nullopt : std::optional<double>(std::stod(w[1])));
    } else if (what == "paid") {
        ads.SetPaid(std::stoll(w[1]), w[2]);
    } else if (what == "network") {
        m_runtime->app.SetReachability(w[1] == "on" ? Platform::Reachability::ViaLocalAreaNetwork
                                                    : Platform::Reachability::NotReachable);
    } else {
        return "unknown ads setting '" + what + "'";
    }
    return {};
}

int GameApp::Run() { return m_options.script.empty() ? RunWindow() : RunScript(); }

int GameApp::RunWindow() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto& rt = *m_runtime;
    StepFrame();  // the first frame builds the scene
    int stillFrames = 0;
    while (!rt.app.QuitRequested()) {
        const auto frameStart = Clock::now();
        m_backend->PumpEvents(rt);
        PumpAds();
        if (rt.world.Paused()) {
            m_backend->WaitUntil(frameStart + PAUSED_LOOK, true);
            last = Clock::now();
            continue;
        }
        const double dt = std::min(std::chrono::duration<double>(frameStart - last).count(), MAX_FRAME_SECONDS);
        last = frameStart;
        rt.Frame(static_cast<float>(dt));
        // A still picture is neither drawn nor shown again.
        stillFrames = DrawIfChanged() ? 0 : stillFrames + 1;
        PaceFrame(stillFrames > STILL_FRAMES);
    }
    rt.prefs.Save();
    return 0;
}

void GameApp::PaceFrame(bool still) {
    if (m_options.headless || QuitRequested()) return;  // a closing game does not wait for its frame
    const auto due = m_nextFrame + (still ? 2 * FRAME_TIME : FRAME_TIME);
    const auto now = std::chrono::steady_clock::now();
    // Behind (a slow frame, a stall): start counting again from now instead of catching up in a burst.
    m_nextFrame = due < now ? now : due;
    m_backend->WaitUntil(m_nextFrame, still);
    // Woken by input: the frame that reads it counts from now.
    m_nextFrame = std::min(m_nextFrame, std::chrono::steady_clock::now());
}

int GameApp::RunScript() {
    ScriptDriver driver(*this, std::cout, std::cerr);
    StepFrame();
    const int status = driver.RunSource(m_options.script);
    m_runtime->prefs.Save();
    return status;
}

bool GameApp::DrawIfChanged() {
    Platform::DrawList list = Platform::CollectDrawList(m_runtime->world);
    if (m_drawnOnce && list == m_lastDrawn) return false;
    m_backend->Draw(list);
    m_lastDrawn = std::move(list);
    if (!m_drawnOnce) {
        m_drawnOnce = true;
        m_startupMs = MillisecondsSinceProcessStart();
        Platform::Log::Info("Game: first frame drawn {:.1f} ms after the process started", m_startupMs);
        // The first scene's letters come from its second frame on: the font opens beside the main thread.
        m_backend->OpenText(*m_runtime);
        m_backend->OpenAudio(*m_runtime);  // nothing sounds before the deal starts, 0.6 s later
    }
    return true;
}

void GameApp::DrawNow() {
    m_lastDrawn = Platform::CollectDrawList(m_runtime->world);
    m_backend->Draw(m_lastDrawn);
}

void GameApp::TouchDown(Platform::Vec2 p) { m_runtime->input.Press(p); }
void GameApp::TouchMove(Platform::Vec2 p) { m_runtime->input.Move(p); }
void GameApp::TouchUp() { m_runtime->input.Release(); }
void GameApp::KeyDown(const std::string& name) { m_runtime->input.Key(name); }

void GameApp::StepFrame() {
    if (QuitRequested()) return;  // a quitting game runs no more frames: a script's wait ends at once
    if (!m_options.headless) m_backend->PumpEvents(*m_runtime);
    PumpAds();
    if (!m_runtime->world.Paused()) m_runtime->Frame(SCRIPT_FRAME);
    // Headless, only the first frame is drawn (for the start-up figure); screenshots draw their own.
    if (!m_options.headless || !m_drawnOnce) {
        DrawIfChanged();
        if (m_options.headless) {
            m_backend->DropFrame();  // the pixels are wanted again only by screenshots
            m_lastDrawn.clear();     // nor are the first scene's pictures that the list holds
        }
    }
    PaceFrame();  // a script in a window runs in real time
}

void GameApp::SetPaused(bool paused) {
    m_runtime->world.SetPaused(paused);
    if (paused) m_runtime->prefs.Save();
}

bool GameApp::Screenshot(const std::filesystem::path& file, std::string& error) {
    DrawIfChanged();
    const bool saved = m_backend->SaveScreenshot(file, error);
    m_backend->DropFrame();
    if (m_options.headless) m_lastDrawn.clear();
    return saved;
}

std::optional<Platform::Vec2> GameApp::ControlCentre(const std::string& name) {
    std::optional<Platform::Vec2> found;
    m_runtime->world.ForEach<Platform::UiButton>([&](Platform::UiButton& b) {
        if (!found && b.controlName == name && b.GroupAlpha() > 0) found = b.ScreenRect().centre;
    });
    if (!found) found = Screens::NamedPoint(name);
    return found;
}

std::optional<Platform::Vec2> GameApp::CardPoint(int code) { return Screens::CardPoint(code); }

std::string GameApp::Solve(double seconds, nlohmann::json& answer) { return TableSolve::Solve(seconds, answer); }

nlohmann::json GameApp::State() {
    auto& rt = *m_runtime;
    nlohmann::json s;
    s["time"] = rt.clock.Now();
    s["frame"] = rt.clock.FrameCount();
    s["startupMs"] = m_startupMs;
    s["screen"] = {{"width", rt.app.ScreenWidth()}, {"height", rt.app.ScreenHeight()}};
    nlohmann::json prefs = nlohmann::json::object();
    for (auto& [key, value] : rt.prefs.All()) std::visit([&](auto& v) { prefs[key] = v; }, value);
    s["prefs"] = prefs;
    nlohmann::json controls = nlohmann::json::object();
    // Every named button, shown or not, so scripts can tell "hidden" from "missing".
    for (auto& o : rt.world.Objects()) {
        if (o->Destroyed()) continue;
        auto* b = o->GetComponent<Platform::UiButton>();
        if (!b || b->controlName.empty()) continue;
        nlohmann::json c = RectJson(b->ScreenRect());
        c["visible"] = b->IsActiveAndEnabled() && b->GroupAlpha() > 0;
        c["enabled"] = b->Pressable();
        controls[b->controlName] = c;
    }
    s["controls"] = controls;
    s["opened"] = rt.app.Opened();
    Screens::AddState(s);
    // What the simulated SDKs have shown so far.
    auto& ads = s["ads"];
    ads["bannerShown"] = m_ads->BannerShown();
    ads["interstitialsShown"] = m_ads->InterstitialsShown();
    ads["appOpensShown"] = m_ads->AppOpensShown();
    ads["impressions"] = m_ads->Impressions();
    return s;
}

}  // namespace App
