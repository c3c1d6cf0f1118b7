// Start-up cost of the art: the whole picture set for a 1080 x 1920 phone screen and a 600 x 960 one,
// the screens' pictures alone, and the sounds; and the pictures painted later (a full-screen ad's).
#include <benchmark/benchmark.h>

#include "art/AdArt.h"
#include "art/ArtSet.h"
#include "art/SoundArt.h"
#include "art/TitleArt.h"
#include "platform/sdl/SdlText.h"

namespace {

// The font stays open between runs, as it does in the game once the first screen has text.
Platform::Sdl::SdlText& Text() {
    static Platform::Sdl::SdlText text;
    return text;
}

void BM_ArtSetPhone(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::BuildArtSet(Text(), 1080, 1920));
}
BENCHMARK(BM_ArtSetPhone)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ArtSetSmall(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::BuildArtSet(Text(), 600, 960));
}
BENCHMARK(BM_ArtSetSmall)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pictures of the screens around the table, for a screen of the given width.
void BM_ScreenSet(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::BuildScreenSet(Text(), static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ScreenSet)->Arg(600)->Arg(1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// The largest single picture among them, which bounds the parallel build.
void BM_Title(benchmark::State& state) {
    const Art::Glyph word = Art::TitleWord(Text(), 864);
    for (auto _ : state) benchmark::DoNotOptimize(Art::GameTitle(word, 864));
}
BENCHMARK(BM_Title)->Unit(benchmark::kMillisecond);

// With a fresh rasterizer each time, so that opening the font sizes is counted too.
void BM_ArtSetPhoneColdFont(benchmark::State& state) {
    for (auto _ : state) {
        Platform::Sdl::SdlText text;
        benchmark::DoNotOptimize(Art::BuildArtSet(text, 1080, 1920));
    }
}
BENCHMARK(BM_ArtSetPhoneColdFont)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CardSet(benchmark::State& state) {
    const Art::CardArt art(Text(), static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(art.Build());
}
BENCHMARK(BM_CardSet)->Arg(60)->Arg(135)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OneFace(benchmark::State& state) {
    const Art::CardArt art(Text(), 135);
    int code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(art.Face(code++ % 52));
}
BENCHMARK(BM_OneFace)->Unit(benchmark::kMicrosecond);

void BM_Felt(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::Felt(1080, 1920));
}
BENCHMARK(BM_Felt)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Sounds(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::MakeSounds());
}
BENCHMARK(BM_Sounds)->Unit(benchmark::kMillisecond)->UseRealTime();

// The biggest single UI pictures and the longest clip, which bound the parallel build.
void BM_Popup(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::PopupPanel(918, 756, 130));  // banded on all cores
}
BENCHMARK(BM_Popup)->Unit(benchmark::kMillisecond);

// The tutorial's card at 1080 x 1920, banded on the main thread when the main scene is built.
void BM_BandPanel(benchmark::State& state) {
    const Platform::ImagePtr panel = Art::PopupPanel(918, 1485, 130);
    for (auto _ : state) benchmark::DoNotOptimize(Art::Band(*panel));
}
BENCHMARK(BM_BandPanel)->Unit(benchmark::kMillisecond);

void BM_Button(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::ButtonBackground(324, 113, Art::ButtonStyle::Green));
}
BENCHMARK(BM_Button)->Unit(benchmark::kMillisecond);

void BM_Icon(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::IconImage(Art::Icon::Settings, 97));
}
BENCHMARK(BM_Icon)->Unit(benchmark::kMillisecond);

// The simulator's full-screen ad pictures at 1080 x 1920, painted on a worker when an ad opens.
void BM_AdPicture(benchmark::State& state) {
    const auto product = static_cast<Art::AdProduct>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Art::AdProductPicture(972, 945, product));
}
BENCHMARK(BM_AdPicture)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Win(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Art::MakeSound(Art::Sound::WinGame));
}
BENCHMARK(BM_Win)->Unit(benchmark::kMillisecond);

}  // namespace
