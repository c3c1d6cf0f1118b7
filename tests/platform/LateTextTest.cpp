// Text opened beside the main thread: nothing of the font libraries is loaded before the backend is
// asked for text, a render waits for the opening, and a failed opening is reported at every render.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/Backend.h"
#include "platform/Runtime.h"
#include "platform/sdl/LateText.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/SdlLibrary.h"

namespace {

using Platform::Sdl::LateText;

// Checks when text support is loaded, on which thread it is opened and how failures reach the
// caller. Loading is observed from outside, by searching the process's own memory map for a
// library's name. LateText is given a function that makes the rasterizer, so a fake or a failing
// one can stand in for the real fonts. The last test covers the library loader and the wording of
// its errors.
bool Mapped(const std::string& library) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(library) != std::string::npos) return true;
    return false;
}

// A rasterizer whose pictures are as wide as the text is long, and which notes the thread that made it.
struct FakeText : Platform::TextRasterizer {
    // Writes through the caller's reference from whichever thread constructs it, so the variable
    // must outlive the opening.
    explicit FakeText(std::thread::id& openedOn) { openedOn = std::this_thread::get_id(); }
    Platform::ImagePtr Render(std::string_view utf8, int pixelHeight, bool) override {
        return std::make_shared<Platform::Image>(static_cast<int>(utf8.size()), pixelHeight);
    }
};

TEST(LateTextTest, TheFontLibrariesLoadOnlyWhenTextIsOpened) {
    // A library loaded by an earlier test could still be mapped here, and the later checks that it
    // is absent would then mean nothing.
    ASSERT_FALSE(Mapped("libSDL2_ttf")) << "this test needs a process of its own";
    Platform::Runtime rt;
    Platform::BackendOptions options;
    options.headless = true;
    options.screen = {600, 960};
    auto backend = Platform::Sdl::CreateBackend(options);
    EXPECT_FALSE(rt.Text()) << "no text before it is opened";
    EXPECT_FALSE(Mapped("libSDL2_ttf"));
    EXPECT_FALSE(Mapped("libfreetype"));
    backend->OpenText(rt);
    ASSERT_TRUE(rt.Text());
    const Platform::ImagePtr word = rt.Text()->Render("Loading", 32, true);
    ASSERT_TRUE(word);
    // Seven letters at height 32 must come out wider than tall, a sign that real glyphs were
    // drawn.
    EXPECT_GT(word->Width(), word->Height());
    EXPECT_TRUE(Mapped("libSDL2_ttf"));
    EXPECT_TRUE(Mapped("libfreetype"));
}

TEST(LateTextTest, RendersWithTheRasterizerOpenedOnAWorker) {
    std::thread::id openedOn;
    LateText text([&] { return std::make_unique<FakeText>(openedOn); });
    const Platform::ImagePtr picture = text.Render("abc", 20, false);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 3);
    EXPECT_EQ(picture->Height(), 20);
    // Render has waited for the opening, so the worker's write to openedOn is complete by now.
    EXPECT_NE(openedOn, std::this_thread::get_id());
}

TEST(LateTextTest, AFailedOpeningIsThrownAtEveryRender) {
    // The return type is spelled out because a lambda that only throws would otherwise be deduced
    // as returning void.
    LateText text([]() -> std::unique_ptr<Platform::TextRasterizer> {
        throw std::runtime_error("SDL_ttf is not installed (no such file)");
    });
    // Two rounds show that the error is kept: one that was handed over only once would be missing
    // at the second render.
    for (int i = 0; i < 2; ++i) {
        try {
            text.Render("abc", 20, false);
            // Without this line, a render that returned normally would let the test pass.
            ADD_FAILURE() << "render " << i << " did not throw";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "SDL_ttf is not installed (no such file)");
        }
    }
}

TEST(SdlLibraryTest, AMissingLibraryOrEntryPointIsNamed) {
    Platform::Sdl::SdlLibrary missing("SDL_nothing", {"libSDL2_nothing-2.0.so.0", "libSDL2_nothing.so"});
    EXPECT_FALSE(missing.Loaded());
    EXPECT_EQ(missing.Error().rfind("SDL_nothing is not installed (", 0), 0u) << missing.Error();

    Platform::Sdl::SdlLibrary sdl("SDL", {"libSDL2-2.0.so.0"});
    ASSERT_TRUE(sdl.Loaded()) << sdl.Error();
    void (*fn)() = nullptr;
    EXPECT_FALSE(sdl.Bind(fn, "SDL_NoSuchFunction"));
    EXPECT_NE(sdl.Error().find("SDL has no SDL_NoSuchFunction"), std::string::npos) << sdl.Error();
    // A failed lookup does not spoil the library: the same pointer can still be bound to an entry
    // point that exists.
    EXPECT_TRUE(sdl.Bind(fn, "SDL_Quit"));
}

}  // namespace
