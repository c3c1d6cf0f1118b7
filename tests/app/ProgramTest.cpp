// The real program as a player or a driving script starts it: options, exit statuses, the state line
// and screenshots through standard input.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Starts the built program through a shell, feeds it a script and judges it by its exit status,
// its output and the files it leaves. RunProgram covers the usual case on top of RunShell; tests
// that need their own redirections, limits or environment call RunShell directly. The fixture
// supplies a data directory and common arguments, and deletes the directory after each test, so a
// test that puts files there beforehand has to create it. A fixed seed and waits counted in frames
// make the results repeatable.
struct Result {
    int status;
    std::string out;
};

// Runs a shell command line and collects its standard output.
Result RunShell(const std::string& cmd) {
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    // Reads to the end of the output before pclose waits for the shell; a child facing a full pipe
    // that nobody reads would never finish.
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
    const int status = pclose(pipe);
    // -1 equals none of the statuses the tests expect, so a shell that did not exit normally fails
    // the comparison.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// Runs the program through the shell with `input` on standard input; standard error is dropped
// unless `withErrors`.
Result RunProgram(const std::string& args, const std::string& input = "", bool withErrors = false) {
    // The input travels through a file, so a script may hold quotes, escape bytes or 60,000
    // letters without any shell quoting. The arguments do go through the shell and are split at
    // spaces there.
    const fs::path in = fs::temp_directory_path() / ("solitaire-in-" + std::to_string(::getpid()));
    std::ofstream(in) << input;
    const auto r = RunShell(std::string(SOLITAIRE_BIN) + " " + args + " < " + in.string() +
                            (withErrors ? " 2>&1" : " 2>/dev/null"));
    fs::remove(in);
    return r;
}

// Its one line, without the newline, when `out` is exactly one line.
std::string OneLine(const std::string& out) {
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. After a
    // failure the first line is still returned, or the whole text if it has no newline.
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    return out.substr(0, out.find('\n'));
}

// A name the shell passes as one word.
std::string Sh(const std::string& word) { return "'" + word + "'"; }

// GoogleTest builds a new fixture for each test, but the process id gives them the same directory
// name, so TearDown must remove it or stored settings would reach the next test. The base
// arguments are built from dir, which therefore has to be declared first. They end in a script
// read from standard input, so the caller must supply one.
struct ProgramTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("solitaire-program-" + std::to_string(::getpid()));
    std::string base = "--headless --quiet --offline --seed 11 --data-dir " + dir.string() + " --script -";
    void TearDown() override { fs::remove_all(dir); }
};

// Through both start-up bars (25 s is longer than the slowest first bar and the main scene's one
// second), then Classic from the home screen.
const std::string TO_CLASSIC = "wait 25\nclick home.classic\n";

TEST_F(ProgramTest, StateLinesDescribeWhatThePlayerSees) {
    const auto r = RunProgram(base, TO_CLASSIC + "wait 3\nstate\nclick stock\nwait 1\nstate\n");
    ASSERT_EQ(r.status, 0);
    const auto newline = r.out.find('\n');
    const auto first = nlohmann::json::parse(r.out.substr(0, newline));
    // The rest of the output is the second line; its trailing newline is white space to the
    // parser, but a third line would make the parse fail.
    const auto second = nlohmann::json::parse(r.out.substr(newline + 1));
    EXPECT_GT(first["startupMs"].get<double>(), 0);
    EXPECT_EQ(first["screen"]["width"], 600);
    EXPECT_EQ(first["frame"], 1 + 1500 + 2 + 180);  // the first frame, the bars, a tap, then 3 s of 1/60 s
    EXPECT_EQ(first["scene"], 1);
    EXPECT_EQ(first["cards"].size(), 52u);
    // The seven columns take 1 + 2 + ... + 7 = 28 of the 52 cards, which leaves 24.
    EXPECT_EQ(first["stock"].size(), 24u);
    EXPECT_TRUE(first["controls"]["newgame"]["visible"].get<bool>());
    EXPECT_EQ(second["stock"].size(), 23u);  // a first run draws one card at a time
    EXPECT_EQ(second["game"]["moves"], 1);
}

// Both runs use one data directory, as it is removed only after the test. The deal has to follow
// the seed whatever the first run left there.
TEST_F(ProgramTest, TheSameSeedDealsTheSameGame) {
    const auto a = nlohmann::json::parse(RunProgram(base, TO_CLASSIC + "wait 3\nstate\n").out);
    const auto b = nlohmann::json::parse(RunProgram(base, TO_CLASSIC + "wait 3\nstate\n").out);
    EXPECT_EQ(a["columns"], b["columns"]);
    EXPECT_EQ(a["stock"], b["stock"]);
}

TEST_F(ProgramTest, ScreenshotsArePngFiles) {
    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(RunProgram(base, "wait 1\nscreenshot " + shot.string() + "\n").status, 0);
    std::ifstream png(shot, std::ios::binary);
    std::array<char, 8> magic{};
    png.read(magic.data(), magic.size());
    // Skips the first signature byte, which is not a letter, and compares the three after it.
    EXPECT_EQ(std::string(magic.data() + 1, 3), "PNG");
}

TEST_F(ProgramTest, BadInputStopsWithStatusTwoAndOneClearLine) {
    // Standard error is merged in because the message is expected there; the valid first line
    // shows that script lines are counted from 1.
    auto bad = RunProgram(base, "wait 1\nfly away\n", true);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.out.find("script line 2: unknown command 'fly'"), std::string::npos) << bad.out;
    auto option = RunProgram("--size 0x0", "", true);
    EXPECT_EQ(option.status, 2);
    EXPECT_NE(option.out.find("--size 0x0"), std::string::npos);
    EXPECT_EQ(RunProgram("--help").status, 0);
}

TEST_F(ProgramTest, ADamagedPreferenceFileIsSetAsideNotFatal) {
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << "{ broken";
    const auto r = RunProgram(base, "state\n");
    ASSERT_EQ(r.status, 0);
    bool aside = false;
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix
    // and leaves the rest of the name open.
    for (auto& e : fs::directory_iterator(dir)) aside |= e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    EXPECT_TRUE(aside);
}

TEST_F(ProgramTest, ScriptsThatCannotBeReadStopAtOnceInOneLine) {
    fs::create_directories(dir);
    // The base arguments do not fit here, since they already name standard input as the script;
    // each row adds its own source.
    const std::string quiet = "--headless --quiet --data-dir " + dir.string() + " --script ";
    const struct {
        std::string command;
        std::string line;
    } cases[] = {
        {quiet + dir.string(), "--script " + dir.string() + ": cannot open it: it is a folder, not a file (see --help)"},
        {quiet + "/dev/zero", "--script /dev/zero: cannot open it: it is a device, not a file (- reads standard input) "
                              "(see --help)"},
        {quiet + "- < /dev/zero", "script line 1: line too long"},
        {quiet + "- < " + dir.string(), "--script -: cannot open it: standard input is a folder (see --help)"},
    };
    // Endless zero bytes hold no newline, so that row ends only if the reader limits the length of
    // a line.
    for (const auto& c : cases) {
        const auto r = RunShell(std::string(SOLITAIRE_BIN) + " " + c.command + " 2>&1");
        EXPECT_EQ(r.status, 2) << c.command;
        EXPECT_EQ(OneLine(r.out), c.line);
    }
}

TEST_F(ProgramTest, StateLinesToAFullDiskAreAnErrorNotASuccess) {
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "state\n";
    // The order of the redirections matters: standard error is first tied to the pipe, then
    // standard output alone goes to the full device. The other way round the error line would be
    // lost as well.
    const auto r = RunShell(std::string(SOLITAIRE_BIN) + " " + base + " < " + Sh((dir / "script.txt").string()) +
                            " 2>&1 >/dev/full");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(OneLine(r.out), "script line 1: cannot write the state line (is standard output full or closed?)");
}

TEST_F(ProgramTest, AScreenshotNameMayHoldSpaces) {
    const fs::path shot = dir / "the table at 1 s.png";
    // The name stands unquoted in the script, so it must run on over its spaces and stop before
    // the blanks and the comment sign. If the file had another name, file_size below would throw.
    ASSERT_EQ(RunProgram(base, "wait 1\nscreenshot " + shot.string() + "  # after the deal\n").status, 0);
    EXPECT_GT(fs::file_size(shot), 1000u);
}

// Names every file in `folder`, to show that nothing half-written was left.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    // A directory iterator promises no order, so the names are sorted to make them comparable.
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(ProgramTest, AScreenshotThatCannotBeWrittenWholeStopsTheRunAndLeavesNoPart) {
    fs::create_directories(dir / "shots");
    std::ofstream(dir / "shots" / "kept.png") << "an earlier picture";
    const struct {
        std::string limit;  // shell commands before the program
        fs::path file;
        std::string why;
    } cases[] = {
        // A file size limit fails the write as a full disk would (with SIGXFSZ ignored it is an error).
        {"ulimit -f 64; trap '' XFSZ; ", dir / "shots" / "kept.png", "File too large"},
        {"ulimit -f 64; trap '' XFSZ; ", dir / "shots" / "new shot.png", "File too large"},
        {"", "/dev/full", "it is not a regular file"},
        {"", dir / "no such folder" / "a.png", "No such file or directory"},
        {"", dir / "shots", "it is a folder"},
    };
    for (const auto& c : cases) {
        // The script lies beside the shots folder, not in it, so that the listing below can expect
        // kept.png alone.
        const fs::path in = dir / "script.txt";
        std::ofstream(in) << "wait 1\nscreenshot " << c.file.string() << "\nstate\n";
        // Each row gets its own shell, and the program inherits the size limit and the ignored
        // signal from it. The test process and the later rows are not affected.
        const auto r = RunShell(c.limit + SOLITAIRE_BIN + " " + base + " < " + Sh(in.string()) + " 2>&1");
        EXPECT_EQ(r.status, 2) << c.file;
        EXPECT_EQ(OneLine(r.out), "script line 2: cannot write '" + c.file.string() + "': " + c.why);
        EXPECT_EQ(Names(dir / "shots"), std::vector<std::string>{"kept.png"}) << c.file;
    }
    std::ifstream kept(dir / "shots" / "kept.png");
    // The first row tried to overwrite this picture, so its old content proves that a failed write
    // leaves the existing file alone.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an earlier picture");
}

TEST_F(ProgramTest, HugeOrHostileWordsAreQuotedShortAndEscaped) {
    const auto script = RunProgram(base, "fly\x1b[2J" + std::string(60'000, 'x') + " away\n", true);
    EXPECT_EQ(script.status, 2);
    // The quoted word is cut at 60 characters: fly is 3, the escape byte 1 and the next three 3,
    // which leaves 53 for the x's.
    EXPECT_EQ(OneLine(script.out), "script line 1: unknown command 'fly\\x1B[2J" + std::string(53, 'x') + "...'");
    const auto option = RunProgram("--" + std::string(100'000, 'o'), "", true);
    EXPECT_EQ(option.status, 2);
    // The two dashes count towards the same 60, so 58 letters remain.
    EXPECT_EQ(OneLine(option.out), "unknown option --" + std::string(58, 'o') + "... (see --help)");
}

TEST_F(ProgramTest, WithoutADisplayAWindowIsRefusedInOneLine) {
    // With a graphics device present, SDL may draw on the console without X or Wayland, and the
    // refusal would not come.
    if (fs::exists("/dev/dri")) GTEST_SKIP() << "this machine can show a window on its console";
    // No X, no Wayland (an empty runtime folder), no driver named: nothing can show a window.
    fs::create_directories(dir / "run");
    // Removing the variables makes the test independent of the desktop it is started from. The
    // status of a pipeline is that of its last command, here the program and not echo.
    const auto r = RunShell("echo quit | env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR=" +
                            (dir / "run").string() + " " + SOLITAIRE_BIN + " --data-dir " + dir.string() +
                            " --script - 2>&1");
    EXPECT_EQ(r.status, 2);
    const std::string line = OneLine(r.out);
    EXPECT_NE(line.find("there is no display"), std::string::npos) << line;
    EXPECT_NE(line.find("--headless runs without one"), std::string::npos) << line;
}

}  // namespace
