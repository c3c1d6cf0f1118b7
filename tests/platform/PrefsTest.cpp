// The preference store: values survive a restart, damaged files are set aside, writes are atomic.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <atomic>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/Prefs.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

struct PrefsTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" + TestName());
    static std::string TestName() {
        std::string n = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : n)
            if (c == '/') c = '_';
        return n;
    }
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override { fs::remove_all(dir); }
    void WriteFile(const std::string& text) {
        fs::create_directories(dir);
        std::ofstream(dir / "prefs.json") << text;
    }
    int FilesStartingWith(const std::string& prefix) {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
        return n;
    }
    int CorruptFiles() { return FilesStartingWith("prefs.json.corrupt-"); }
    int TemporaryFiles() { return FilesStartingWith("prefs.json.tmp"); }
    std::string ReadFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The store keeps working after a damaged file: a value saved now is there at the next start.
    void ExpectSavesAgain() {
        Prefs p;
        p.Open(dir);
        p.SetInt("A", 2);
        ASSERT_TRUE(p.Save());
        Prefs again;
        again.Open(dir);
        EXPECT_EQ(again.GetInt("A"), 2);
    }
};

TEST_F(PrefsTest, ValuesSurviveReopeningAndTypesStayApart) {
    {
        Prefs p;
        p.Open(dir);
        p.SetInt("DRAW", 1);
        p.SetString("USER_DATA", "1-3-120");
        p.SetInt("GONE", 5);
        p.DeleteKey("GONE");
        ASSERT_TRUE(p.Save());
    }
    Prefs p;
    p.Open(dir);
    EXPECT_EQ(p.GetInt("DRAW"), 1);
    EXPECT_EQ(p.GetString("USER_DATA"), "1-3-120");
    EXPECT_FALSE(p.HasKey("GONE"));
    EXPECT_EQ(p.GetInt("USER_DATA", -7), -7);  // a string is not an int
    EXPECT_EQ(p.GetString("DRAW", "x"), "x");
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

TEST_F(PrefsTest, SavingIsSkippedWhenNothingChanged) {
    Prefs p;
    p.Open(dir);
    p.SetInt("A", 1);
    ASSERT_TRUE(p.Save());
    p.SetInt("A", 1);
    EXPECT_FALSE(p.Dirty());
}

class DamagedPrefs : public PrefsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedPrefs, AreSetAsideAndTheStoreStartsEmpty) {
    WriteFile(GetParam());
    Prefs p;
    p.Open(dir);
    EXPECT_TRUE(p.All().empty());
    EXPECT_FALSE(fs::exists(dir / "prefs.json"));
    EXPECT_EQ(CorruptFiles(), 1);
    ExpectSavesAgain();
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPrefs,
                         ::testing::Values("{\"A\": 1", "[1, 2]", "not json", "{\"A\": 1.5}", "{\"A\": true}",
                                           "{\"A\": [1]}", "{\"A\": 99999999999}", "\xff\xfe"));

TEST_F(PrefsTest, AFailedWriteKeepsTheChangePending) {
    fs::create_directories(dir);
    Prefs p;
    p.Open(dir);
    fs::create_directories(dir / "prefs.json" / "full");  // a folder in the way of the rename
    p.SetInt("A", 1);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(p.Dirty());
    EXPECT_FALSE(p.SaveDue());  // no new try every frame until something changes again
    EXPECT_EQ(p.GetInt("A"), 1);
    EXPECT_EQ(TemporaryFiles(), 0);  // the failed write cleaned up after itself
    fs::remove_all(dir / "prefs.json");
    p.SetInt("B", 2);
    EXPECT_TRUE(p.SaveDue());
    ASSERT_TRUE(p.Save());
    Prefs again;
    again.Open(dir);
    EXPECT_EQ(again.GetInt("A"), 1);  // nothing was lost while the disk refused
    EXPECT_EQ(again.GetInt("B"), 2);
}

// Nodes that are not a file of ours: each must be looked at without being opened or read, set aside
// (a link is moved, never what it points to) and replaced by defaults.
struct OddNode {
    const char* name;
    std::function<void(const fs::path& prefs, const fs::path& dir)> make;
};

class OddPrefs : public PrefsTest, public ::testing::WithParamInterface<OddNode> {};

TEST_P(OddPrefs, AreSetAsideUnreadAndTheStoreStartsEmpty) {
    fs::create_directories(dir);
    GetParam().make(dir / "prefs.json", dir);
    Prefs p;
    p.Open(dir);  // a blocking open of a FIFO would never return, /dev/zero would never end
    EXPECT_TRUE(p.All().empty());
    EXPECT_FALSE(fs::exists(fs::symlink_status(dir / "prefs.json")));
    EXPECT_EQ(CorruptFiles(), 1);
    EXPECT_TRUE(fs::exists("/dev/zero"));
    ExpectSavesAgain();
}

std::string Padded(long long bytes) {  // a valid JSON object of exactly `bytes` bytes
    return "{\"A\":\"" + std::string(static_cast<size_t>(bytes) - 8, 'x') + "\"}";
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, OddPrefs,
    ::testing::Values(
        OddNode{"Fifo", [](const fs::path& f, const fs::path&) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
        OddNode{"LinkToFifo",
                [](const fs::path& f, const fs::path& d) {
                    ASSERT_EQ(::mkfifo((d / "pipe").c_str(), 0644), 0);
                    fs::create_symlink(d / "pipe", f);
                }},
        OddNode{"LinkToDevZero", [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/zero", f); }},
        OddNode{"LinkToDevNull", [](const fs::path& f, const fs::path&) { fs::create_symlink("/dev/null", f); }},
        OddNode{"Folder", [](const fs::path& f, const fs::path&) { fs::create_directories(f / "inside"); }},
        OddNode{"Oversized",
                [](const fs::path& f, const fs::path&) { std::ofstream(f) << Padded(Prefs::MAX_FILE_BYTES + 1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsTest, AFileAtTheSizeLimitIsStillRead) {
    WriteFile(Padded(Prefs::MAX_FILE_BYTES));
    Prefs p;
    p.Open(dir);
    EXPECT_EQ(p.GetString("A").size(), static_cast<size_t>(Prefs::MAX_FILE_BYTES - 8));
    EXPECT_EQ(CorruptFiles(), 0);
}

TEST_F(PrefsTest, ALinkToAFileIsFollowed) {
    WriteFile("{\"A\": 3}");
    fs::rename(dir / "prefs.json", dir / "real.json");
    fs::create_symlink(dir / "real.json", dir / "prefs.json");
    Prefs p;
    p.Open(dir);
    EXPECT_EQ(p.GetInt("A"), 3);
    EXPECT_EQ(CorruptFiles(), 0);
}

TEST_F(PrefsTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheStart) {
    WriteFile("{\"A\": 4}");
    std::ofstream(dir / "prefs.json.tmp") << "{\"A\": ";          // the name older versions used
    std::ofstream(dir / "prefs.json.tmp-Qx81zA") << "{\"A\": 5";  // killed halfway through a write
    std::ofstream(dir / "prefs.json.corrupt-17") << "kept";
    std::ofstream(dir / "log.txt") << "kept";
    Prefs p;
    p.Open(dir);
    EXPECT_EQ(p.GetInt("A"), 4);
    EXPECT_EQ(TemporaryFiles(), 0);
    EXPECT_EQ(ReadFile(dir / "prefs.json.corrupt-17"), "kept");
    EXPECT_EQ(ReadFile(dir / "log.txt"), "kept");
}

// Runs `body` where the permission bits of a file stop its reads. Root ignores them, so as root the
// body runs in a child process that has become the unprivileged user "nobody". Returns false, with a
// reason, when that is not possible here.
bool RunWithoutPrivileges(const std::function<void()>& body, std::string& whyNot) {
    if (::geteuid() != 0) {
        body();
        return true;
    }
    constexpr uid_t NOBODY = 65534;
    const pid_t child = ::fork();
    if (child < 0) {
        whyNot = "fork failed";
        return false;
    }
    if (child == 0) {
        if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(3);
        body();
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) {
        whyNot = "running as root and cannot become an unprivileged user to make a file unreadable";
        return false;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the unprivileged part failed (see above)";
    return true;
}

TEST_F(PrefsTest, AnUnreadableFileIsNeverReplaced) {
    const std::string original = "{\"A\": 7, \"USER_DATA\": \"*+1-3-120\"}";
    WriteFile(original);
    fs::permissions(dir / "prefs.json", fs::perms::none);
    fs::permissions(dir, fs::perms::all);  // the folder itself stays writable: only the file is refused
    std::string whyNot;
    const bool ran = RunWithoutPrivileges(
        [&] {
            Prefs p;
            p.Open(dir);
            EXPECT_TRUE(p.MemoryOnly());
            EXPECT_TRUE(p.All().empty());
            p.SetInt("A", 1);
            EXPECT_TRUE(p.Save());
            EXPECT_EQ(p.GetInt("A"), 1);  // the run goes on with its values in memory
        },
        whyNot);
    if (!ran) GTEST_SKIP() << whyNot;
    fs::permissions(dir / "prefs.json", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadFile(dir / "prefs.json"), original);
    EXPECT_EQ(CorruptFiles(), 0);
    EXPECT_EQ(TemporaryFiles(), 0);
}

TEST_F(PrefsTest, ADamagedFileThatCannotBeMovedAsideIsNeverReplaced) {
    const std::string damaged = "{\"A\": 7, \"USER";
    WriteFile(damaged);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    std::string whyNot;
    const bool ran = RunWithoutPrivileges(
        [&] {
            Prefs p;
            p.Open(dir);
            EXPECT_TRUE(p.MemoryOnly());
            p.SetInt("A", 1);
            EXPECT_TRUE(p.Save());
        },
        whyNot);
    fs::permissions(dir, fs::perms::owner_all);
    if (!ran) GTEST_SKIP() << whyNot;
    EXPECT_EQ(ReadFile(dir / "prefs.json"), damaged);
    EXPECT_EQ(CorruptFiles(), 0);
}

// Two games saving into one folder at once: every version of the file that anyone could read is
// whole, and the last one is one writer's own.
TEST_F(PrefsTest, TwoWritersNeverTearTheFile) {
    fs::create_directories(dir);
    constexpr int SAVES = 150;
    Prefs a, b;
    a.Open(dir);
    b.Open(dir);
    auto writer = [](Prefs& p, char mark) {
        for (int i = 0; i < SAVES; ++i) {
            p.SetString("W", std::string(1, mark));
            p.SetString("PAD", std::string(40000 + i, mark));  // long enough for writes to overlap
            p.SetInt("N", i);
            ASSERT_TRUE(p.Save());
        }
    };
    std::atomic<bool> done{false};
    int torn = 0, seen = 0;
    std::thread reader([&] {
        while (!done) {
            std::ifstream in(dir / "prefs.json", std::ios::binary);
            if (!in) continue;  // before the first save
            std::stringstream buffer;
            buffer << in.rdbuf();
            const std::string text = buffer.str();
            ++seen;
            const auto doc = nlohmann::json::parse(text, nullptr, false);
            const bool object = doc.is_object() && doc["W"].is_string() && doc["PAD"].is_string();
            const bool whole = object && doc["PAD"].get<std::string>() ==
                                             std::string(doc["PAD"].get<std::string>().size(),
                                                         doc["W"].get<std::string>().at(0));
            if (!whole) ++torn;
        }
    });
    std::thread ta(writer, std::ref(a), 'a');
    std::thread tb(writer, std::ref(b), 'b');
    ta.join();
    tb.join();
    done = true;
    reader.join();
    EXPECT_EQ(torn, 0) << "of " << seen << " reads";
    Prefs last;
    last.Open(dir);
    EXPECT_EQ(last.GetInt("N"), SAVES - 1);
    EXPECT_EQ(last.GetString("PAD"), std::string(40000 + SAVES - 1, last.GetString("W").at(0)));
    EXPECT_EQ(TemporaryFiles(), 0);
}

}  // namespace
