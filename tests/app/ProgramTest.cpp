// The real program as a player or a driving script starts it: options, exit statuses, the state line
// and screenshots through standard input.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string out;
};

// Runs the program through the shell with `input` on standard input; standard error is dropped
// unless `withErrors`.
Result RunProgram(const std::string& args, const std::string& input = "", bool withErrors = false) {
    const fs::path in = fs::temp_directory_path() / ("solitaire-in-" + std::to_string(::getpid()));
    std::ofstream(in) << input;
    const std::string cmd = std::string(SOLITAIRE_BIN) + " " + args + " < " + in.string() + (withErrors ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
    const int status = pclose(pipe);
    fs::remove(in);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

struct ProgramTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("solitaire-program-" + std::to_string(::getpid()));
    std::string base = "--headless --quiet --seed 11 --data-dir " + dir.string() + " --script -";
    void TearDown() override { fs::remove_all(dir); }
};

TEST_F(ProgramTest, StateLinesDescribeWhatThePlayerSees) {
    const auto r = RunProgram(base, "wait 3\nstate\nclick stock\nwait 1\nstate\n");
    ASSERT_EQ(r.status, 0);
    const auto newline = r.out.find('\n');
    const auto first = nlohmann::json::parse(r.out.substr(0, newline));
    const auto second = nlohmann::json::parse(r.out.substr(newline + 1));
    EXPECT_GT(first["startupMs"].get<double>(), 0);
    EXPECT_EQ(first["screen"]["width"], 600);
    EXPECT_EQ(first["frame"], 181);  // the first frame, then 180 of 1/60 s
    EXPECT_EQ(first["cards"].size(), 52u);
    EXPECT_EQ(first["stock"].size(), 24u);
    EXPECT_TRUE(first["controls"]["newgame"]["visible"].get<bool>());
    EXPECT_EQ(second["stock"].size(), 21u);  // three drawn by default
    EXPECT_EQ(second["game"]["moves"], 1);
}

TEST_F(ProgramTest, TheSameSeedDealsTheSameGame) {
    const auto a = nlohmann::json::parse(RunProgram(base, "wait 3\nstate\n").out);
    const auto b = nlohmann::json::parse(RunProgram(base, "wait 3\nstate\n").out);
    EXPECT_EQ(a["columns"], b["columns"]);
    EXPECT_EQ(a["stock"], b["stock"]);
}

TEST_F(ProgramTest, ScreenshotsArePngFiles) {
    const fs::path shot = dir / "shot.png";
    ASSERT_EQ(RunProgram(base, "wait 1\nscreenshot " + shot.string() + "\n").status, 0);
    std::ifstream png(shot, std::ios::binary);
    std::array<char, 8> magic{};
    png.read(magic.data(), magic.size());
    EXPECT_EQ(std::string(magic.data() + 1, 3), "PNG");
}

TEST_F(ProgramTest, BadInputStopsWithStatusTwoAndOneClearLine) {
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
    for (auto& e : fs::directory_iterator(dir)) aside |= e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0;
    EXPECT_TRUE(aside);
}

}  // namespace
