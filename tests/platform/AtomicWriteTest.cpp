// Whole files or nothing: a failed write leaves the old file as it was and no temporary file behind.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/AtomicWrite.h"

namespace {

namespace fs = std::filesystem;

struct AtomicWriteTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("solitaire-atomic-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }
    static std::string Read(const fs::path& f) {
        std::ostringstream s;
        s << std::ifstream(f, std::ios::binary).rdbuf();
        return s.str();
    }
    size_t Files() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }
};

TEST_F(AtomicWriteTest, WritesAndReplacesWholeFiles) {
    std::string error;
    ASSERT_TRUE(Platform::WriteAtomically(dir / "a.png", std::string(100'000, 'x'), error)) << error;
    ASSERT_TRUE(Platform::WriteAtomically(dir / "a.png", "new", error)) << error;
    EXPECT_EQ(Read(dir / "a.png"), "new");
    EXPECT_EQ(Files(), 1u);
}

TEST_F(AtomicWriteTest, RefusesTargetsItCannotReplaceAndSaysWhy) {
    fs::create_directories(dir / "folder");
    const struct {
        fs::path target;
        std::string why;
    } cases[] = {{dir / "folder", "it is a folder"},
                 {"/dev/full", "it is not a regular file"},  // replacing a device node would destroy it
                 {dir / "missing" / "a.png", "No such file or directory"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Platform::WriteAtomically(c.target, "bytes", error)) << c.target;
        EXPECT_EQ(error, c.why) << c.target;
    }
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    EXPECT_EQ(Files(), 1u);  // the folder only
}

TEST_F(AtomicWriteTest, AWriteCutShortKeepsTheOldFile) {
    std::ofstream(dir / "a.png") << "old";
    // A file size limit fails the write as a full disk would; ignoring SIGXFSZ turns it into an error.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string error;
    const bool ok = Platform::WriteAtomically(dir / "a.png", std::string(100'000, 'x'), error);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(ok);
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Read(dir / "a.png"), "old");
    EXPECT_EQ(Files(), 1u);
}

}  // namespace
