// The real program and its data folder: a folder that cannot be one, a folder held by a running game,
// and preference files that are not files of ours. Every run is bounded by `timeout`, so that a start
// that hangs fails the test (status 124) instead of stopping the suite.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr const char* TIME_LIMIT = "timeout 120 ";

struct Result {
    int status;
    std::string out;  // standard output and standard error together
};

Result RunProgram(const std::string& args, const std::string& input) {
    const fs::path in = fs::temp_directory_path() / ("solitaire-datadir-in-" + std::to_string(::getpid()));
    std::ofstream(in) << input;
    const std::string cmd = TIME_LIMIT + std::string(SOLITAIRE_BIN) + " " + args + " < " + in.string() + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    std::string out;
    std::array<char, 4096> buf{};
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), pipe)) > 0;) out.append(buf.data(), n);
    const int status = pclose(pipe);
    fs::remove(in);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

// A game that keeps running while the test looks at it: its script comes from a pipe the test writes.
class RunningGame {
public:
    explicit RunningGame(const fs::path& dataDir) {
        int toGame[2], fromGame[2];
        if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) return;
        m_pid = ::fork();
        if (m_pid == 0) {
            ::dup2(toGame[0], 0);
            ::dup2(fromGame[1], 1);
            ::close(toGame[1]);
            ::close(fromGame[0]);
            const std::string dir = dataDir.string();
            ::execlp("timeout", "timeout", "120", SOLITAIRE_BIN, "--headless", "--quiet", "--seed", "3",
                     "--data-dir", dir.c_str(), "--script", "-", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(toGame[0]);
        ::close(fromGame[1]);
        m_in = ::fdopen(toGame[1], "w");
        m_out = ::fdopen(fromGame[0], "r");
    }
    ~RunningGame() { Stop(); }

    // Sends one script line and returns the line the game answers with.
    std::string Ask(const std::string& line) {
        if (!m_in || !m_out) return "";
        std::fputs((line + "\n").c_str(), m_in);
        std::fflush(m_in);
        std::string answer;
        for (int c; (c = std::fgetc(m_out)) != EOF && c != '\n';) answer.push_back(static_cast<char>(c));
        return answer;
    }
    // Ends the script and returns the exit status.
    int Stop() {
        if (m_pid <= 0) return -1;
        if (m_in) std::fclose(m_in);
        m_in = nullptr;
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        if (m_out) std::fclose(m_out);
        m_out = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    FILE* m_in = nullptr;
    FILE* m_out = nullptr;
};

struct DataDirProgramTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("solitaire-datadir-" + std::to_string(::getpid()));
    std::string Args(const fs::path& dataDir) {
        return "--headless --quiet --seed 5 --data-dir " + dataDir.string() + " --script -";
    }
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    bool Aside() {
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) return true;
        return false;
    }
};

TEST_F(DataDirProgramTest, ASecondGameOnTheSameFolderIsRefusedInOneLine) {
    std::ofstream(dir / "prefs.json") << "{\"CARD_BACK\": 2}";
    RunningGame first(dir);
    ASSERT_TRUE(nlohmann::json::parse(first.Ask("state"), nullptr, false).is_object());  // up and holding the folder
    const auto second = RunProgram(Args(dir), "state\n");
    EXPECT_EQ(second.status, 2);
    EXPECT_EQ(second.out, "data folder " + dir.string() +
                              " is in use by a running game (close it, or choose another folder with --data-dir)\n");
    EXPECT_TRUE(nlohmann::json::parse(first.Ask("state"), nullptr, false).is_object());  // the first plays on
    EXPECT_EQ(first.Stop(), 0);
    const auto again = RunProgram(Args(dir), "state\n");  // the folder is free again
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(nlohmann::json::parse(again.out)["prefs"]["CARD_BACK"], 2);  // and nobody touched the file
}

TEST_F(DataDirProgramTest, AFolderThatCannotBeOneIsRefusedInOneLine) {
    std::ofstream(dir / "file") << "mine";
    const auto file = RunProgram(Args(dir / "file"), "state\n");
    EXPECT_EQ(file.status, 2);
    EXPECT_EQ(file.out, "data folder " + (dir / "file").string() +
                            ": it is a file, not a folder (choose another with --data-dir)\n");
    const auto under = RunProgram(Args(dir / "file" / "sub"), "state\n");
    EXPECT_EQ(under.status, 2);
    EXPECT_EQ(under.out, "data folder " + (dir / "file" / "sub").string() +
                             ": cannot create it: Not a directory (choose another with --data-dir)\n");
    EXPECT_EQ(std::ifstream(dir / "file").get(), 'm');  // untouched
}

// Preference files that once hung the start for ever or filled the memory.
struct OddFile {
    const char* name;
    std::function<void(const fs::path& prefs)> make;
};

class OddPrefsProgram : public DataDirProgramTest, public ::testing::WithParamInterface<OddFile> {};

TEST_P(OddPrefsProgram, StartsWithDefaultsAndSetsTheFileAside) {
    GetParam().make(dir / "prefs.json");
    const auto r = RunProgram(Args(dir), "state\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(nlohmann::json::parse(r.out, nullptr, false).is_object()) << r.out;
    EXPECT_TRUE(Aside());
    const auto node = fs::symlink_status(dir / "prefs.json");
    EXPECT_TRUE(!fs::exists(node) || fs::is_regular_file(node));  // gone, or the defaults saved anew
}

INSTANTIATE_TEST_SUITE_P(
    Files, OddPrefsProgram,
    ::testing::Values(OddFile{"Fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
                      OddFile{"LinkToDevZero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
                      OddFile{"Oversized",
                              [](const fs::path& f) { std::ofstream(f) << std::string((1 << 20) + 1, ' ') << "{}"; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataDirProgramTest, ALogThatIsAFifoIsNotWaitedFor) {
    ASSERT_EQ(::mkfifo((dir / "log.txt").c_str(), 0644), 0);
    const auto r = RunProgram(Args(dir), "state\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Log: " + (dir / "log.txt").string() + " is not a regular file"), std::string::npos) << r.out;
}

TEST_F(DataDirProgramTest, ATemporaryFileLeftByAKillIsRemovedAtTheNextStart) {
    std::ofstream(dir / "prefs.json") << "{\"CARD_BACK\": 2}";
    std::ofstream(dir / "prefs.json.tmp-k1lled") << "{\"CARD_BA";
    const auto r = RunProgram(Args(dir), "state\n");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp-k1lled"));
    EXPECT_EQ(nlohmann::json::parse(r.out)["prefs"]["CARD_BACK"], 2);
    for (auto& e : fs::directory_iterator(dir))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

}  // namespace
