// The per-build settings file: the built-in one, overrides, and every refusal naming file and key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "app/GameSettingsFile.h"

namespace {

// An empty path asks for the settings the program is built with, the same call GameSession makes
// for its games. LoadGameSettings returns either the settings or an error text, so each test first
// asserts which of the two it holds: std::get on the other would throw.
TEST(GameSettingsFile, TheBuiltInSettingsAreTheGamesDefaults) {
    const auto result = App::LoadGameSettings({});
    // The streamed text is evaluated only when the assertion fails, so asking for the string does
    // not throw on success.
    ASSERT_TRUE(std::holds_alternative<Screens::GameSettings>(result)) << std::get<std::string>(result);
    const auto& s = std::get<Screens::GameSettings>(result);
    EXPECT_EQ(s.MapNumber, 5);
    EXPECT_EQ(s.LevelPerMap, 10);
    EXPECT_EQ(s.NumberLevelShowPopUp, 20);
    EXPECT_EQ(s.storeUrl, "https://play.google.com/store/apps/details?id=");
    EXPECT_EQ(s.appIdentifier, APP_IDENTIFIER);
    EXPECT_EQ(s.ads.ADtimeNormal, 60);
    EXPECT_EQ(s.ads.Timer_Resume, 60);
    EXPECT_EQ(s.ads.AdSetting_Resume, 1);
    EXPECT_FALSE(s.ads.EnableLog);
    EXPECT_EQ(s.ads.stepTimeShowAds, 90);
    // The token is checked only by its length, which matches the 12 characters demanded in the
    // refusals below, and the key only for being there, so either value can change without an edit
    // here.
    EXPECT_EQ(s.ads.appToken.size(), 12u);
    EXPECT_FALSE(s.ads.sdkKeyIS.empty());
    // The revenue is an optional, so this comparison fails for an empty one as well as for a
    // different number.
    EXPECT_EQ(s.sim.revenue, 0.0012);
    EXPECT_EQ(s.sim.paidMicros, 1234);
    EXPECT_EQ(s.sim.paidCurrency, "EUR");
}

// A null is an accepted value for simRevenue: it empties the optional that the built-in settings
// fill with 0.0012. AdSetting_Resume accepts 0, while ADtimeNormal and stepTimeShowAds refuse it
// in the cases below.
TEST(GameSettingsFile, TheSimulatorMayReportImpressionsWithoutRevenue) {
    const auto result = App::ParseGameSettings(R"({"simRevenue": null, "AdSetting_Resume": 0})", "s.json");
    ASSERT_TRUE(std::holds_alternative<Screens::GameSettings>(result));
    EXPECT_FALSE(std::get<Screens::GameSettings>(result).sim.revenue.has_value());
    EXPECT_EQ(std::get<Screens::GameSettings>(result).ads.AdSetting_Resume, 0);
}

TEST(GameSettingsFile, AFileMayOverrideSomeKeys) {
    // 2 and 1 are the lowest values these keys allow, so this also pins the lower bounds as
    // accepted; the refusals below try 1 and 0.
    const auto result = App::ParseGameSettings(R"({"MapNumber": 2, "LevelPerMap": 1})", "s.json");
    ASSERT_TRUE(std::holds_alternative<Screens::GameSettings>(result));
    EXPECT_EQ(std::get<Screens::GameSettings>(result).MapNumber, 2);
    EXPECT_EQ(std::get<Screens::GameSettings>(result).LevelPerMap, 1);
    // The key is absent from the text, so it keeps its built-in 20.
    EXPECT_EQ(std::get<Screens::GameSettings>(result).NumberLevelShowPopUp, 20);
}

TEST(GameSettingsFile, BadValuesNameTheFileTheKeyAndWhatIsAllowed) {
    struct Case {
        const char* text;
        // Only the beginning of the message, so an entry may stop before an upper limit or the
        // list of known keys.
        const char* expected;
    };
    // Each object that parses carries a single bad key, so the message can only be about that one.
    // The last two entries, an array and a broken text, have no key to name and share one message.
    const Case cases[] = {
        {R"({"MapNumber": 1})", "s.json: \"MapNumber\" must be a whole number from 2 to 100000"},
        {R"({"LevelPerMap": 0})", "s.json: \"LevelPerMap\" must be a whole number from 1 to 100000"},
        {R"({"NumberLevelShowPopUp": "20"})", "s.json: \"NumberLevelShowPopUp\" must be a whole number from 1"},
        {R"({"MapNumber": 2.5})", "s.json: \"MapNumber\" must be a whole number"},
        {R"({"Maps": 5})", "s.json: unknown key \"Maps\" (known keys:"},
        {R"({"URL_RATE": "file:///etc/passwd?id="})", "s.json: \"URL_RATE\" must be an http or https address"},
        {R"({"applicationId": "../../x"})", "s.json: \"applicationId\" must be a package name"},
        {R"({"ADtimeNormal": 0})", "s.json: \"ADtimeNormal\" must be a whole number from 1 to 100000"},
        {R"({"Timer_Resume": -5})", "s.json: \"Timer_Resume\" must be a whole number from 1"},
        {R"({"stepTimeShowAds": 0})", "s.json: \"stepTimeShowAds\" must be a whole number from 1"},
        {R"({"appToken": "ABCDEFGHIJKL"})", "s.json: \"appToken\" must be 12 lower-case letters and digits"},
        {R"({"appToken": "abc123"})", "s.json: \"appToken\" must be 12 lower-case letters and digits"},
        {R"({"EnableLog": 1})", "s.json: \"EnableLog\" must be true or false"},
        {R"({"sdkKeyIS": "key with spaces"})", "s.json: \"sdkKeyIS\" must be a string of letters"},
        {R"({"simFillRate": 1.5})", "s.json: \"simFillRate\" must be a number from 0 to 1"},
        {R"({"simPaidCurrency": "eur"})", "s.json: \"simPaidCurrency\" must be a currency code"},
        {R"([1, 2])", "s.json: not a JSON object of settings"},
        {R"({"MapNumber": )", "s.json: not a JSON object of settings"},
    };
    for (const Case& c : cases) {
        const auto result = App::ParseGameSettings(c.text, "s.json");
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.text;
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message begins with the expected text; otherwise rfind gives npos.
        EXPECT_EQ(std::get<std::string>(result).rfind(c.expected, 0), 0u) << std::get<std::string>(result);
    }
}

// Three paths that exist in the wrong form or not at all: a folder, a missing file, and a file of
// 2 << 20 = 2097152 spaces. Each must give an error text instead of falling back to the built-in
// settings.
TEST(GameSettingsFile, FilesThatAreNotSettingsFilesAreRefused) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const auto big = dir / "big.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(big) << std::string(2 << 20, ' ');
    for (const auto& path : {dir, dir / "missing.json", big}) {
        const auto result = App::LoadGameSettings(path);
        ASSERT_TRUE(std::holds_alternative<std::string>(result)) << path;
        // Only the path in front of the message is checked, not the reason for the refusal.
        EXPECT_EQ(std::get<std::string>(result).rfind(path.string() + ": ", 0), 0u) << std::get<std::string>(result);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
