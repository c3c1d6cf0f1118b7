// What SDL delivers on a desk and on a phone, pushed as SDL events into a real window on SDL's dummy
// video driver (no display needed) and read back through the backend's PumpEvents.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/Backend.h"
#include "platform/Runtime.h"
#include "platform/UiText.h"
#include "platform/WindowLayout.h"
#include "platform/WindowState.h"
#include "platform/sdl/SdlBackend.h"

namespace {

namespace fs = std::filesystem;
using Platform::Vec2;

// Opens a real backend window on the dummy driver, pushes SDL events into the queue and checks the
// input, world and window state that result. Every test follows the same path: a helper such as
// Mouse or Finger queues an event, Pump starts an input frame and lets the backend translate the
// queue, and the test reads the runtime. Positions are compared on the 600 by 960 logical screen,
// whatever size the window got. Open can be called again within a test to play the next run of the
// program, with the state file in the test's directory carrying over the window's place.
constexpr Vec2 SCREEN{600, 960};

struct SdlBackendEventsTest : ::testing::Test {
    // The process id keeps test processes running side by side from sharing one state file.
    fs::path dir = fs::temp_directory_path() / ("solitaire-sdl-events-" + std::to_string(::getpid()));
    Platform::Runtime rt;
    std::unique_ptr<Platform::Backend> backend;

    void SetUp() override {
        // SDL picks its driver from the environment when video starts, so this must come before
        // Open.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        fs::create_directories(dir);
        Open();
    }
    void TearDown() override {
        // Closing the window writes its state file, so the backend must go before the directory is
        // removed.
        backend.reset();
        fs::remove_all(dir);
    }
    void Open() {
        // The old window must close before the new backend starts: closing stores the state the
        // new one reads, and WindowId counts on a single window.
        backend.reset();
        Platform::BackendOptions o;
        o.screen = SCREEN;
        o.windowStateFile = dir / Platform::WINDOW_STATE_FILE;
        backend = Platform::Sdl::CreateBackend(o);
        backend->OpenText(rt);
    }
    SDL_Window* Window() const { return SDL_GetWindowFromID(WindowId()); }
    static Uint32 WindowId() {
        // The backend's window is the only one.
        for (Uint32 id = 1; id < 16; ++id)
            if (SDL_GetWindowFromID(id)) return id;
        // SDL never gives a window the id 0, so 0 means that none was found.
        return 0;
    }
    Vec2 WindowSize() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(Window(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }
    // What a window point is on the logical screen (the dummy driver has no high density).
    Vec2 Logical(Vec2 p) const { return Platform::WindowToLogical(p, WindowSize(), WindowSize(), SCREEN); }

    // Plays one frame. BeginFrame comes first because it ends the "this frame" state of the last
    // one; without it an old press would still show as new. All events queued since the last Pump
    // arrive together in this frame.
    void Pump() {
        rt.input.BeginFrame();
        backend->PumpEvents(rt);
    }
    // SDL_PushEvent gives 1 when the event is queued, 0 when a filter drops it and a negative
    // number on failure, so a lost event shows up here and not as a puzzling input state later.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        // Motion and button data are different members of the SDL_Event union with different
        // layouts, so the position has to be written through the member that fits the type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // Positions are fractions of the window from 0 to 1, as SDL reports fingers, and not pixels as
    // for Mouse.
    static void Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    static void Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        Push(e);
    }
    static void App(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        Push(e);
    }
    void WindowEvent(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = event;
        Push(e);
    }
    void ExpectAt(Vec2 expected) const {
        EXPECT_NEAR(rt.input.TouchPosition().x, expected.x, 0.01);
        EXPECT_NEAR(rt.input.TouchPosition().y, expected.y, 0.01);
    }
};

TEST_F(SdlBackendEventsTest, OpensPortraitAtNinetyPercentOfTheDisplay) {
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    // The expected size comes from the display's own bounds, so the test holds for whatever
    // display the dummy driver reports.
    const Vec2 expected = Platform::StartWindowSize({float(usable.w), float(usable.h)}, SCREEN);
    EXPECT_EQ(WindowSize(), expected);
    EXPECT_TRUE(SDL_GetWindowFlags(Window()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(SdlBackendEventsTest, TheMouseIsTheTouchInLogicalPixels) {
    Mouse(SDL_MOUSEBUTTONDOWN, 100, 200);
    Pump();
    EXPECT_TRUE(rt.input.TouchPressedThisFrame());
    ExpectAt(Logical({100, 200}));
    // The move and the release fall into one frame, and the position that remains is that of the
    // last event, the release at 160, 260.
    Mouse(SDL_MOUSEMOTION, 150, 250);
    Mouse(SDL_MOUSEBUTTONUP, 160, 260);
    Pump();
    EXPECT_TRUE(rt.input.TouchReleasedThisFrame());
    ExpectAt(Logical({160, 260}));
}

TEST_F(SdlBackendEventsTest, FingersInNormalizedCoordinatesAreTheOneTouch) {
    const Vec2 window = WindowSize();
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    Pump();
    EXPECT_TRUE(rt.input.TouchPressedThisFrame());
    ExpectAt(Logical({0.25f * window.x, 0.5f * window.y}));
    // A second finger neither moves nor lifts the touch.
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    // Finger 8 goes through a whole press, move and release while finger 7 is down, so each kind
    // of event has to be told apart by its finger id.
    Finger(SDL_FINGERMOTION, 8, 0.8f, 0.8f);
    Finger(SDL_FINGERUP, 8, 0.8f, 0.8f);
    Pump();
    EXPECT_FALSE(rt.input.TouchPressedThisFrame());
    EXPECT_TRUE(rt.input.TouchHeld());
    ExpectAt(Logical({0.25f * window.x, 0.5f * window.y}));
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Pump();
    ExpectAt(Logical({0.5f * window.x, 0.5f * window.y}));
    // The release carries a position of its own, away from the last move, and the touch must end
    // there.
    Finger(SDL_FINGERUP, 7, 0.75f, 0.25f);
    Pump();
    EXPECT_TRUE(rt.input.TouchReleasedThisFrame());
    EXPECT_FALSE(rt.input.TouchHeld());
    ExpectAt(Logical({0.75f * window.x, 0.25f * window.y}));
    // Once the first has lifted, a new finger is the touch.
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);
    Pump();
    EXPECT_TRUE(rt.input.TouchPressedThisFrame());
}

TEST_F(SdlBackendEventsTest, MouseEventsMadeFromTouchesAreNotCountedTwice) {
    Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f);
    // SDL_TOUCH_MOUSEID marks mouse events that SDL derives from a finger. Were they taken as
    // real, the touch would jump from the window's middle to the corner at 5, 5.
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);
    Mouse(SDL_MOUSEMOTION, 6, 6, SDL_TOUCH_MOUSEID);
    Pump();
    const Vec2 window = WindowSize();
    ExpectAt(Logical({0.5f * window.x, 0.5f * window.y}));
    Mouse(SDL_MOUSEBUTTONUP, 6, 6, SDL_TOUCH_MOUSEID);
    Pump();
    EXPECT_TRUE(rt.input.TouchHeld()) << "a synthetic mouse release must not lift the finger";
    // Nor do touches that SDL makes from the mouse.
    Finger(SDL_FINGERUP, 3, 0.5f, 0.5f);
    // This comes in the same frame as the real finger's release, so accepting it would leave the
    // touch held and pressed anew.
    Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID);
    Pump();
    EXPECT_FALSE(rt.input.TouchHeld());
    EXPECT_FALSE(rt.input.TouchPressedThisFrame());
}

TEST_F(SdlBackendEventsTest, KeysArriveByName) {
    const struct {
        SDL_Keycode key;
        Uint16 mod;
        const char* name;  // nullptr: no key reaches the game
    } cases[] = {
        {SDLK_AC_BACK, KMOD_NONE, "back"}, {SDLK_ESCAPE, KMOD_NONE, "back"}, {SDLK_LEFT, KMOD_NONE, "left"},
        {SDLK_n, KMOD_NONE, "n"},          {SDLK_z, KMOD_LCTRL, "ctrl+z"},   {SDLK_z, KMOD_RCTRL, "ctrl+z"},
        {SDLK_n, KMOD_LALT, nullptr},      {SDLK_n, KMOD_LGUI, nullptr},     {SDLK_F5, KMOD_NONE, nullptr},
    };
    for (const auto& c : cases) {
        Key(c.key, c.mod);
        // Each case has its own frame, so that keys of earlier cases are gone. Otherwise the plain
        // "n" of the fourth case would still be down when the cases with Alt and the GUI key
        // expect no "n".
        Pump();
        if (c.name)
            EXPECT_TRUE(rt.input.KeyDown(c.name)) << c.name;
        else
            for (const char* n : {"n", "ctrl+n", "back"}) EXPECT_FALSE(rt.input.KeyDown(n)) << SDL_GetKeyName(c.key);
    }
}

TEST_F(SdlBackendEventsTest, F11TurnsFullScreenOnAndOffAndIsNotAGameKey) {
    Key(SDLK_F11);
    Pump();
    EXPECT_TRUE(SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN);
    Key(SDLK_F11);
    Pump();
    EXPECT_FALSE(SDL_GetWindowFlags(Window()) & SDL_WINDOW_FULLSCREEN);
    EXPECT_FALSE(rt.input.KeyDown("back"));
}

TEST_F(SdlBackendEventsTest, BackgroundMinimizeAndFocusPauseTheWorld) {
    // Each row fills either the application events or the window events. A zero in pause or resume
    // sends the loop to the window event instead.
    const struct {
        Uint32 pause, resume;
        Uint8 windowPause, windowResume;
    } cases[] = {
        {SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND, 0, 0},
        {0, 0, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
        {0, 0, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
    };
    for (const auto& c : cases) {
        c.pause ? App(c.pause) : WindowEvent(c.windowPause);
        Pump();
        EXPECT_TRUE(rt.world.Paused());
        // The matching resume also leaves the world running, so the next case starts unpaused.
        c.resume ? App(c.resume) : WindowEvent(c.windowResume);
        Pump();
        EXPECT_FALSE(rt.world.Paused());
    }
}

TEST_F(SdlBackendEventsTest, LowMemoryDropsTextPicturesAndRunsTheGamesHandlers) {
    auto& label = rt.world.Create("label").AddComponent<Platform::UiText>();
    label.text = "Move : 3";
    // Holding this pointer keeps the old picture alive, so a new one cannot land at the same
    // address and pass for it in the comparison below.
    const Platform::ImagePtr before = label.Rendered();
    ASSERT_TRUE(before);
    int handled = 0;
    rt.app.AddLowMemoryHandler([&] { ++handled; });
    App(SDL_APP_LOWMEMORY);
    Pump();
    EXPECT_EQ(handled, 1);
    EXPECT_NE(label.Rendered(), before) << "the label is rendered afresh";
}

TEST_F(SdlBackendEventsTest, TheWindowOpensWhereItWasLeft) {
    SDL_SetWindowSize(Window(), 400, 640);
    SDL_SetWindowPosition(Window(), 30, 40);
    // Pushed by hand so that the pump below brings both notices, whatever the dummy driver reports
    // by itself.
    WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    WindowEvent(SDL_WINDOWEVENT_MOVED);
    Pump();
    Open();  // closes the window (remembering it) and opens the next run's
    EXPECT_EQ(WindowSize(), (Vec2{400, 640}));
    std::string why;
    // The area given here spans 0 to 4096 both ways and so contains the stored window, which
    // reaches from 30, 40 to 430, 680.
    const auto stored = Platform::LoadWindowState(dir / Platform::WINDOW_STATE_FILE, {{0, 0, 4096, 4096}}, why);
    ASSERT_TRUE(stored) << why;
    EXPECT_EQ(stored->rect, (Platform::WindowRect{30, 40, 400, 640}));
}

TEST_F(SdlBackendEventsTest, ADamagedWindowFileGivesTheDefaultWindow) {
    // The directory is new and holds no state file yet, so this is the default size.
    const Vec2 first = WindowSize();
    // The backend is closed before the file is damaged; closing it afterwards would write a good
    // state over the broken text.
    backend.reset();
    // The JSON breaks off before the value of y. The temporary stream closes at the end of this
    // statement, so the text is on disk before Open reads it.
    std::ofstream(dir / Platform::WINDOW_STATE_FILE) << "{\"x\": 0, \"y\": ";
    Open();
    EXPECT_EQ(WindowSize(), first);
}

}  // namespace
