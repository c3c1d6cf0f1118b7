// The command line: good options are taken, every bad one stops with status 2 and one clear line.
#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/Printable.h"

using App::ParseOptions;

namespace {

// Calls ParseOptions directly with argument lists, without starting the program, and checks which
// of two outcomes comes back. Either the result holds options and the run may go on, or it holds
// none and carries an exit code and a message instead. Status 0 stands for help and version, 2 for
// a refused argument. Refused arguments sit in one table that a parameterized test walks through,
// so a new case needs only a row.
TEST(OptionsTest, GoodOptionsAreTaken) {
    auto r = ParseOptions({"--size", "720x1280", "--seed", "42", "--data-dir", "/tmp/x", "--offline", "--dev-keys",
                           "--test-win"});
    ASSERT_TRUE(r.options);
    EXPECT_EQ(r.options->width, 720);
    EXPECT_EQ(r.options->height, 1280);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dataDir, "/tmp/x");
    EXPECT_TRUE(r.options->offline && r.options->devKeys && r.options->testWin);
    EXPECT_FALSE(r.options->headless);
    const auto deal = ParseOptions({"--deal", "1999999999", "--config", "my.json"});
    ASSERT_TRUE(deal.options);
    // One below 2000000000, which the table of bad cases refuses, so the two together pin the
    // upper edge of the range.
    EXPECT_EQ(deal.options->deal, 1999999999u);
    EXPECT_EQ(deal.options->config, "my.json");
}

TEST(OptionsTest, HelpAndVersionStopWithStatusZero) {
    auto help = ParseOptions({"--help"});
    EXPECT_FALSE(help.options);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* opt : {"--size", "--seed", "--data-dir", "--headless", "--script", "--offline", "--dev-keys"})
        EXPECT_NE(help.message.find(opt), std::string::npos) << opt;
    auto version = ParseOptions({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.message.find(GAME_VERSION), std::string::npos);
}

// One refused command line and a piece of text its message must contain. PrintTo escapes and
// shortens the arguments, as some rows hold terminal control bytes and one a word of 100,000
// letters.
struct BadCase {
    std::vector<std::string> args;
    const char* says;
    friend void PrintTo(const BadCase& b, std::ostream* os) {
        for (auto& a : b.args) *os << App::Printable(a) << ' ';
    }
};

class BadOptions : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, StopWithStatusTwoAndSayWhy) {
    auto r = ParseOptions(GetParam().args);
    EXPECT_FALSE(r.options);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.message.find(GetParam().says), std::string::npos) << r.message;
    // Not even a trailing newline is allowed. The row with a line break inside the seed would fail
    // here if the argument were quoted raw.
    EXPECT_EQ(r.message.find('\n'), std::string::npos);
}

// A row checks a single fragment, so the missing script file appears twice: once for the failed
// open, once for the system's reason.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadOptions,
    ::testing::Values(BadCase{{"--size", "0x0"}, "--size 0x0"}, BadCase{{"--size", "600"}, "WxH"},
                      BadCase{{"--size", "600x-5"}, "WxH"}, BadCase{{"--size"}, "--size needs"},
                      BadCase{{"--seed", "abc"}, "--seed abc"}, BadCase{{"--seed", "-1"}, "--seed -1"},
                      BadCase{{"--deal", "0"}, "--deal 0: expected a deal number"},
                      BadCase{{"--deal", "2000000000"}, "--deal 2000000000"}, BadCase{{"--config"}, "--config needs"},
                      BadCase{{"--frobnicate"}, "unknown option --frobnicate"},
                      BadCase{{"--script", "/no/such/file"}, "cannot open"},
                      BadCase{{"--script", "/no/such/file"}, "No such file or directory"},
                      BadCase{{"--script", "/"}, "--script /: cannot open it: it is a folder, not a file"},
                      BadCase{{"--script", "/dev/zero"}, "--script /dev/zero: cannot open it: it is a device"},
                      BadCase{{"--seed", "1\n2"}, "--seed 1\\x0A2:"},
                      BadCase{{"--size", "\x1b]0;owned\x07"}, "--size \\x1B]0;owned\\x07:"},
                      BadCase{{"--" + std::string(100'000, 'o')}, "unknown option --oooo"},
                      BadCase{{"--headless"}, "--headless needs --script"},
                      BadCase{{"--data-dir"}, "--data-dir needs"}));

TEST(OptionsTest, AHugeArgumentIsQuotedShort) {
    auto r = ParseOptions({"--seed", std::string(100'000, '9') + "x"});
    EXPECT_EQ(r.exitCode, 2);
    // The quoted part takes 60 characters and three dots, which leaves fewer than 57 for the rest
    // of the message.
    EXPECT_LT(r.message.size(), 120u) << r.message.size();
    EXPECT_NE(r.message.find(std::string(App::PRINTABLE_MAX_CHARS, '9') + "..."), std::string::npos);
}

// The dash is kept as it stands, not looked up as a file name. It also satisfies the rule that
// headless needs a script.
TEST(OptionsTest, StandardInputIsAScriptSource) {
    auto r = ParseOptions({"--headless", "--script", "-"});
    ASSERT_TRUE(r.options) << r.message;
    EXPECT_EQ(r.options->script, "-");
}

}  // namespace
