// The preference store: values survive a restart, damaged files are set aside, writes are atomic.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    int CorruptFiles() {
        int n = 0;
        for (auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) ++n;
        return n;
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
    p.SetInt("A", 2);
    ASSERT_TRUE(p.Save());
    Prefs again;
    again.Open(dir);
    EXPECT_EQ(again.GetInt("A"), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPrefs,
                         ::testing::Values("{\"A\": 1", "[1, 2]", "not json", "{\"A\": 1.5}", "{\"A\": true}",
                                           "{\"A\": [1]}", "{\"A\": 99999999999}", "\xff\xfe"));

TEST_F(PrefsTest, AnUnwritableFolderKeepsTheChangePending) {
    fs::create_directories(dir);
    Prefs p;
    p.Open(dir);
    fs::create_directories(dir / "prefs.json.tmp");  // a folder where the temporary file must go
    p.SetInt("A", 1);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(p.Dirty());
    EXPECT_FALSE(p.SaveDue());  // no new try every frame until something changes again
    EXPECT_EQ(p.GetInt("A"), 1);
    fs::remove(dir / "prefs.json.tmp");
    p.SetInt("B", 2);
    EXPECT_TRUE(p.SaveDue());
    ASSERT_TRUE(p.Save());
    Prefs again;
    again.Open(dir);
    EXPECT_EQ(again.GetInt("A"), 1);  // nothing was lost while the disk refused
    EXPECT_EQ(again.GetInt("B"), 2);
}

}  // namespace
