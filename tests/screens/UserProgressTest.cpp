// The arcade progress string: fresh strings, reading, writing back, and anything else resetting.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "screens/UserProgress.h"

namespace {

TEST(UserProgress, FreshStringOfFiveMapsOfTenHasOnlyTheFirstLevelOpen) {
    const std::string fresh = UserProgress::Fresh(5, 10);
    EXPECT_EQ(fresh.size(), 305u);
    const auto maps = UserProgress::Parse(fresh);
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 5u);
    for (const auto& [number, list] : *maps) {
        ASSERT_EQ(list.size(), 10u);
        for (size_t i = 0; i < list.size(); ++i) {
            EXPECT_EQ(list[i]->Level, static_cast<int>(i) + 1);
            EXPECT_EQ(list[i]->IsLock, !(number == 1 && i == 0));
            EXPECT_EQ(list[i]->Star, 0);
            EXPECT_EQ(list[i]->Score, 0);
        }
    }
    EXPECT_EQ(UserProgress::Write(*maps), fresh);
}

TEST(UserProgress, OneLevelReadsAndWritesBack) {
    const auto maps = UserProgress::Parse("*+1-2-300");
    ASSERT_TRUE(maps);
    ASSERT_EQ(maps->size(), 1u);
    const auto& level = maps->at(1).at(0);
    EXPECT_EQ(level->Level, 1);
    EXPECT_FALSE(level->IsLock);
    EXPECT_EQ(level->Star, 2);
    EXPECT_EQ(level->Score, 300);
    EXPECT_EQ(UserProgress::Write(*maps), "*+1-2-300");
}

TEST(UserProgress, TolerantShapesThatStillRead) {
    struct Case {
        const char* text;
        size_t maps;
        size_t levelsOfFirst;
        const char* why;
    };
    const Case cases[] = {
        {"", 0, 0, "an empty string holds no maps"},
        {"junk*+1-0-0", 1, 1, "what stands before the first map part is lost"},
        {"**+1-0-0", 2, 0, "a map part with no level gives a map with no levels"},
        {"*+1-0-0-7-8", 1, 1, "fields after the third are ignored"},
        {"*+5-3-10", 1, 1, "any unlocked digit but 0 unlocks"},
    };
    for (const Case& c : cases) {
        const auto maps = UserProgress::Parse(c.text);
        ASSERT_TRUE(maps) << c.why;
        EXPECT_EQ(maps->size(), c.maps) << c.why;
        if (c.maps > 0) {
            EXPECT_EQ(maps->begin()->second.size(), c.levelsOfFirst) << c.why;
        }
    }
}

TEST(UserProgress, UnreadableLevelPartsFailTheWholeString) {
    const char* const bad[] = {
        "*+1-0-x",              // a field that is not a number
        "*+1-0",                // only two fields
        "*+1-0-0*+0-0",         // a short part in a later map
        "*+1-0-99999999999",    // out of the integer range
        "*+1-0--5",             // a negative score writes two minus signs in a row
        "*+",                   // an empty level part
        "*+1-0- 3",             // spaces are not part of a number
    };
    for (const char* text : bad) EXPECT_FALSE(UserProgress::Parse(text)) << text;
}

// Random and mutated strings never crash the reader; canonical ones read back and write back to the
// same text.
TEST(UserProgress, PropertyRandomAndMutatedStrings) {
    std::mt19937 rng(2024);
    const std::string alphabet = "*+-0123456789x ";
    int canonical = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        if (round % 2 == 0) {
            // A well-formed string with random values, then maybe mutated.
            const int maps = static_cast<int>(rng() % 6);
            for (int m = 0; m < maps; ++m) {
                text += '*';
                const int levels = static_cast<int>(rng() % 12);
                for (int l = 0; l < levels; ++l) {
                    text += '+';
                    text += std::to_string(rng() % 2);
                    text += '-';
                    text += std::to_string(rng() % 4);
                    text += '-';
                    text += std::to_string(rng() % 20000);
                }
            }
            if (rng() % 3 == 0 && !text.empty()) text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
        } else {
            const size_t n = rng() % 40;
            for (size_t i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
        }
        const auto maps = UserProgress::Parse(text);
        if (!maps) continue;
        const std::string written = UserProgress::Write(*maps);
        // What was written is canonical: it reads back to the same records and writes the same text.
        const auto again = UserProgress::Parse(written);
        ASSERT_TRUE(again) << text;
        ASSERT_EQ(UserProgress::Write(*again), written) << text;
        if (written == text) ++canonical;
    }
    EXPECT_GT(canonical, 1000);  // the generator does make canonical strings, so the round trip was tested
}

}  // namespace
