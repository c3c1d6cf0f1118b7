// Input quoted in error lines: short, one line, and nothing a terminal would act on.
#include <gtest/gtest.h>

#include "app/Printable.h"

using App::Printable;
using App::PRINTABLE_MAX_CHARS;

namespace {

// Passes byte strings through Printable and compares the complete result, first for a table of
// small inputs, then for words around the length limit. Control characters, backslashes and bytes
// that are not valid UTF-8 must come out as a backslash, an x and two upper-case hex digits. The
// limit counts characters of the input, so an escaped byte uses one place although it shows as
// four characters.
struct Case {
    std::string in;
    std::string shown;
    const char* why;
    // GoogleTest finds this friend by argument-dependent lookup and shows the reason as the
    // parameter's text.
    friend void PrintTo(const Case& c, std::ostream* os) { *os << c.why; }
};

class Shown : public ::testing::TestWithParam<Case> {};

TEST_P(Shown, AsAnErrorLineQuotesIt) { EXPECT_EQ(Printable(GetParam().in), GetParam().shown); }

// The C1 literal is split because a hex escape swallows every hex digit after it, so 31 would join
// the 9b. The row with a zero byte passes its length, 3, as a string built from the bare literal
// would end at the zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, Shown,
    ::testing::Values(Case{"--seed", "--seed", "plain text stays"}, Case{"", "", "nothing stays nothing"},
                      Case{"carré ♠ 🂡", "carré ♠ 🂡", "valid UTF-8 stays"},
                      Case{"a\nb\tc\r", "a\\x0Ab\\x09c\\x0D", "line breaks and tabs would break the line"},
                      Case{"\x1b[2J", "\\x1B[2J", "an escape sequence would drive the terminal"},
                      Case{std::string("a\0b", 3), "a\\x00b", "a zero byte would end a C string"},
                      Case{"\x7f", "\\x7F", "DEL is a control"},
                      Case{"\xc2\x9b" "31m", "\\xC2\\x9B31m", "a C1 control in UTF-8 is a control too"},
                      Case{"back\\slash", "back\\x5Cslash", "a backslash is escaped so that escapes stay unambiguous"},
                      Case{"\xff", "\\xFF", "a byte that never starts UTF-8"},
                      Case{"\xe2\x99", "\\xE2\\x99", "a sequence cut short"},
                      Case{"\xc0\xaf", "\\xC0\\xAF", "an overlong form of '/'"},
                      Case{"\xed\xa0\x80", "\\xED\\xA0\\x80", "a surrogate"},
                      Case{"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", "past U+10FFFF"},
                      Case{"\xe2\x99x", "\\xE2\\x99x", "the byte after a broken sequence is read again"}));

TEST(PrintableTest, AWordOfTheLimitIsWhole) {
    const std::string word(PRINTABLE_MAX_CHARS, 'w');
    EXPECT_EQ(Printable(word), word);
}

TEST(PrintableTest, ALongerWordIsCutAtTheLimitOfCharactersNotBytes) {
    EXPECT_EQ(Printable(std::string(PRINTABLE_MAX_CHARS + 1, 'w')), std::string(PRINTABLE_MAX_CHARS, 'w') + "...");
    std::string spades;
    // Counts up to the limit inclusive, which makes one spade too many. A spade is three bytes in
    // UTF-8, so the cut falls at 60 * 3 = 180 bytes.
    for (size_t i = 0; i <= PRINTABLE_MAX_CHARS; ++i) spades += "♠";
    EXPECT_EQ(Printable(spades), spades.substr(0, PRINTABLE_MAX_CHARS * 3) + "...");
}

TEST(PrintableTest, AHugeWordOfControlBytesStaysShort) {
    const std::string shown = Printable(std::string(50'000'000, '\x01'));
    EXPECT_EQ(shown.size(), PRINTABLE_MAX_CHARS * 4 + 3);  // "\x01" sixty times, then "..."
    EXPECT_EQ(shown.substr(0, 8), "\\x01\\x01");
}

}  // namespace
