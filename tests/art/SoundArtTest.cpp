/*
 * Makes the game's sound clips and checks their order, names, length, loudness and quiet ends, all
 * from the raw samples. MakeSounds is called afresh in each test, while the fixture keeps a
 * Runtime alive around it. Peak does the measuring for the loudness and click tests. The last test
 * compares two runs to show that the clips come out the same.
 */
#include "art/SoundArt.h"

#include <algorithm>
#include <cstdlib>

#include "ArtTestSupport.h"

namespace ArtTests {
namespace {

class SoundArtTest : public ::testing::Test {
protected:
    Platform::Runtime rt;
};

// Gives the largest magnitude in the samples from `from` up to but not including `to`, and 0 for
// an empty range. The caller must keep `to` within the clip. As an int, even -32768 has a
// magnitude that fits.
int Peak(const Platform::AudioClip& clip, size_t from, size_t to) {
    int peak = 0;
    for (size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(clip.samples[i])));
    return peak;
}

TEST_F(SoundArtTest, SevenClipsInThePlayersOrderWithTheirNames) {
    const auto clips = Art::MakeSounds();
    const char* names[] = {"SortCard", "Wrong", "WinGame", "LoseGame", "Button", "AutoWin", "ShowHint"};
    // Stops here on a wrong count, since the loop indexes seven entries.
    ASSERT_EQ(clips.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        ASSERT_TRUE(clips[i]);
        EXPECT_EQ(clips[i]->name, names[i]);
        // A clip's place in the list is the number of its Sound value, so reordering one without
        // the other fails here.
        EXPECT_EQ(Art::SoundName(static_cast<Art::Sound>(i)), names[i]);
    }
}

TEST_F(SoundArtTest, ClipsAreShortAudibleAndBelowFullScale) {
    static_assert(Art::SOUND_PEAK < 32767);
    for (const auto& clip : Art::MakeSounds()) {
        SCOPED_TRACE(clip->name);
        const float limit = clip->name == "WinGame" ? 2.5f : 1.5f;
        EXPECT_GT(clip->Seconds(), 0.03f);
        EXPECT_LE(clip->Seconds(), limit);
        const int peak = Peak(*clip, 0, clip->samples.size());
        EXPECT_LE(peak, Art::SOUND_PEAK);
        // The lower bound keeps a clip from being far quieter than the others: each must come
        // within a tenth of the shared peak.
        EXPECT_GT(peak, Art::SOUND_PEAK * 9 / 10);
    }
}

TEST_F(SoundArtTest, ClipsStartAndEndInSilenceSoThatTheyDoNotClick) {
    for (const auto& clip : Art::MakeSounds()) {
        SCOPED_TRACE(clip->name);
        const size_t n = clip->samples.size();
        EXPECT_EQ(clip->samples.front(), 0);
        EXPECT_EQ(clip->samples.back(), 0);
        // The first 8 samples may rise to about a tenth of full scale, the last 8 to about a
        // hundredth, so a sharp attack is allowed but not a sudden stop.
        EXPECT_LT(Peak(*clip, 0, 8), 327 * 10);
        EXPECT_LT(Peak(*clip, n - 8, n), 327);
    }
}

TEST_F(SoundArtTest, ClipsAreTheSameEachTimeAndDifferFromEachOther) {
    const auto a = Art::MakeSounds(), b = Art::MakeSounds();
    for (int i = 0; i < Art::SOUND_COUNT; ++i) {
        EXPECT_EQ(a[i]->samples, b[i]->samples) << i;
        // Clips are told apart by length alone, so a new sound needs a length that no other has.
        for (int j = i + 1; j < Art::SOUND_COUNT; ++j) EXPECT_NE(a[i]->samples.size(), a[j]->samples.size()) << i << " " << j;
    }
}

}  // namespace
}  // namespace ArtTests
