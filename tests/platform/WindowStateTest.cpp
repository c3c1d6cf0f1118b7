// The remembered window: a round trip, and every damaged or off-screen file falls back to nothing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/WindowState.h"

namespace {

namespace fs = std::filesystem;
using Platform::WindowRect;
using Platform::WindowState;

// Saves and loads the window state through real files and checks which ones are accepted. Tests
// put a file in place with the save function or with raw text, then load it against a fixed pair
// of displays. The load answers with a state or with nothing, and gives its reason in a string
// that the tests search. The folder carries the process id, so test processes running side by side
// don't disturb each other, and it is made and removed around each test.
struct WindowStateTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("solitaire-window-" + std::to_string(::getpid()));
    fs::path file = dir / Platform::WINDOW_STATE_FILE;
    // A laptop screen with a second monitor on its right.
    std::vector<WindowRect> displays{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}};

    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next load.
    void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    std::optional<WindowState> Load(std::string& why) { return Platform::LoadWindowState(file, displays, why); }
};

TEST_F(WindowStateTest, RoundTrip) {
    std::string error, why;
    // The second state differs in display and in the fullscreen flag, and is saved over the first,
    // so a value left from the earlier file would show.
    for (const WindowState s : {WindowState{{100, 50, 590, 945}, false}, WindowState{{2000, 20, 600, 960}, true}}) {
        ASSERT_TRUE(Platform::SaveWindowState(file, s, error)) << error;
        const auto back = Load(why);
        ASSERT_TRUE(back) << why;
        EXPECT_EQ(back->rect, s.rect);
        EXPECT_EQ(back->fullscreen, s.fullscreen);
    }
}

TEST_F(WindowStateTest, NoFileIsNoStateAndNoComplaint) {
    // Starts with old text to prove that the load clears the reason when a file is merely absent.
    std::string why = "stale";
    EXPECT_FALSE(Load(why));
    EXPECT_EQ(why, "");
}

TEST_F(WindowStateTest, DamagedFilesAreNotUsed) {
    // Ordered by how far a file gets: not an object, then missing or unfit numbers, then numbers
    // out of range, then a flag of the wrong type. 1e300 and 99999999999 are whole but do not fit
    // a 32-bit int, so they must be refused, not wrapped.
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "not a JSON object"},
        {"{\"x\": 10, \"y\": 10, \"width\": 600", "not a JSON object"},
        {"[10, 10, 600, 960]", "not a JSON object"},
        {"{\"x\": 10, \"y\": 10, \"width\": 600}", "whole numbers"},
        {"{\"x\": 10, \"y\": 10, \"width\": \"600\", \"height\": 960}", "whole numbers"},
        {"{\"x\": 10.5, \"y\": 10, \"width\": 600, \"height\": 960}", "whole numbers"},
        {"{\"x\": 1e300, \"y\": 10, \"width\": 600, \"height\": 960}", "whole numbers"},
        {"{\"x\": 99999999999, \"y\": 10, \"width\": 600, \"height\": 960}", "whole numbers"},
        {"{\"x\": 10, \"y\": 10, \"width\": 20, \"height\": 960}", "out of range"},
        {"{\"x\": 10, \"y\": 10, \"width\": -600, \"height\": 960}", "out of range"},
        {"{\"x\": 10, \"y\": 10, \"width\": 600, \"height\": 960, \"fullscreen\": 1}", "fullscreen"},
    };
    for (const auto& c : cases) {
        Write(c.text);
        std::string why;
        EXPECT_FALSE(Load(why)) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << " -> " << why;
    }
}

TEST_F(WindowStateTest, WindowsOffEveryDisplayAreNotUsed) {
    // The window's centre picks the display. x = 1700 with width 600 has its centre at 2000, on
    // the second display, which covers 1920 to 3200; x = -550 has it at -250, on none. The last
    // row's centre, (500, 550), is on the first display, but 1100 is more than its height of 1050.
    const struct {
        WindowRect rect;
        bool used;
        const char* why;
    } cases[] = {
        {{100, 50, 590, 945}, true, "on the first display"},
        {{2000, 20, 600, 960}, true, "on the second display"},
        {{1700, 20, 600, 960}, true, "across both, centre on the second"},
        {{-550, 50, 600, 960}, false, "centre left of every display"},
        {{100, 5000, 600, 960}, false, "below every display"},
        {{3300, 0, 600, 960}, false, "right of the second display, which is gone"},
        {{0, 0, 1000, 1100}, false, "taller than the display its centre is on"},
    };
    for (const auto& c : cases) {
        std::string error, why;
        // Saving takes off-screen rectangles without complaint; displays are only known, and
        // checked, when loading.
        ASSERT_TRUE(Platform::SaveWindowState(file, {c.rect, false}, error)) << error;
        EXPECT_EQ(Load(why).has_value(), c.used) << c.why << ": " << why;
    }
}

TEST_F(WindowStateTest, AFolderOrAHugeFileIsNotRead) {
    std::string why;
    fs::create_directories(file);
    EXPECT_FALSE(Load(why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos);
    // The folder has to go before a file of the same name can be written.
    fs::remove(file);
    // The fields are valid and on screen, so only the length of over 10000 bytes can be the reason
    // for refusal.
    Write("{\"x\": 10, \"y\": 10, \"width\": 600, \"height\": 960, \"pad\": \"" + std::string(10000, ' ') + "\"}");
    EXPECT_FALSE(Load(why));
    EXPECT_NE(why.find("too large"), std::string::npos);
}

TEST_F(WindowStateTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheOldFile) {
    std::string error;
    ASSERT_TRUE(Platform::SaveWindowState(file, {{1, 2, 600, 960}, false}, error));
    EXPECT_FALSE(Platform::SaveWindowState(dir / "missing" / "window.json", {{1, 2, 600, 960}, false}, error));
    EXPECT_FALSE(error.empty());
    std::string why;
    EXPECT_TRUE(Load(why));
}

}  // namespace
