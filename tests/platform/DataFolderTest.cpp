// The data folder: created when missing, refused when it cannot be one, held by one game at a time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/DataFolder.h"

using namespace Platform;
namespace fs = std::filesystem;

namespace {

// Each test works in a scratch folder of its own and claims it, or a path below it, through
// DataFolder. A claim lasts as long as its object, so scopes decide when the folder becomes free
// again. Refusals are checked by their message, while a folder that can be used but not locked
// gives a successful claim with a warning.
struct DataFolderTest : ::testing::Test {
    // The process id and the test name keep tests that run in parallel out of each other's
    // folders.
    fs::path root = fs::temp_directory_path() / ("datafolder-test-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override {
        // Clears what a killed run with the same process id may have left, such as an old lock
        // file.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(DataFolderTest, AMissingFolderIsCreatedAndClaimed) {
    DataFolder folder;
    std::string error;
    ASSERT_TRUE(folder.Claim(root / "a" / "b", error)) << error;
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    EXPECT_TRUE(fs::exists(root / "a" / "b" / DataFolder::LOCK_FILE));
    EXPECT_EQ(folder.Warning(), "");
}

TEST_F(DataFolderTest, ASecondClaimIsRefusedUntilTheFirstEnds) {
    std::string error;
    {
        DataFolder first;
        ASSERT_TRUE(first.Claim(root, error)) << error;
        // The refusal applies even within one process, so two objects are enough to play two
        // games.
        DataFolder second;
        EXPECT_FALSE(second.Claim(root, error));
        EXPECT_EQ(error, "data folder " + root.string() +
                             " is in use by a running game (close it, or choose another folder with --data-dir)");
    }
    // The first claim ended with its scope; the lock file may remain without blocking this one.
    DataFolder later;
    EXPECT_TRUE(later.Claim(root, error)) << error;
}

TEST_F(DataFolderTest, AFileOrAPathThroughAFileIsRefused) {
    std::ofstream(root / "file") << "x";
    std::string error;
    DataFolder folder;
    EXPECT_FALSE(folder.Claim(root / "file", error));
    EXPECT_EQ(error, "data folder " + (root / "file").string() +
                         ": it is a file, not a folder (choose another with --data-dir)");
    EXPECT_FALSE(folder.Claim(root / "file" / "sub", error));
    // Only the beginning is compared, because the reason at the end comes from the system.
    EXPECT_EQ(error.rfind("data folder " + (root / "file" / "sub").string() + ": cannot create it: ", 0), 0u)
        << error;
    EXPECT_EQ(std::ifstream(root / "file").get(), 'x');  // the file is left as it was
}

TEST_F(DataFolderTest, ALockFileThatIsALinkIsNotFollowed) {
    // The link's target does not exist, so opening the lock file through the link would create it;
    // the last check shows that this did not happen.
    fs::create_symlink(root / "elsewhere", root / DataFolder::LOCK_FILE);
    DataFolder folder;
    std::string error;
    EXPECT_TRUE(folder.Claim(root, error)) << error;  // the game still runs, unlocked, and says so
    EXPECT_NE(folder.Warning().find("cannot lock"), std::string::npos) << folder.Warning();
    EXPECT_FALSE(fs::exists(root / "elsewhere"));
}

}  // namespace
