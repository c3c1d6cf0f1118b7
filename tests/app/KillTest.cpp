// The real program killed with SIGKILL at random moments while it stores settings and results: the
// store it leaves always reads back whole, holding the old value or the new one, and the next start
// takes it as it is.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Starts the program on `script` and kills it after `killAfter`; returns once it is gone.
void RunAndKill(const fs::path& dir, const fs::path& script, std::chrono::milliseconds killAfter) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string data = dir.string(), file = script.string();
        freopen("/dev/null", "w", stdout);
        execl(SOLITAIRE_BIN, SOLITAIRE_BIN, "--headless", "--quiet", "--dev-keys", "--seed", "3", "--data-dir",
              data.c_str(), "--script", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::this_thread::sleep_for(killAfter);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

nlohmann::json ReadStore(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The script: into settings, then flip the draw mode and the sound for ever; in between, win classic
// games (the Space key) so that best times are written too.
std::string Script() {
    std::string s = "wait 25\nclick home.classic\nwait 2\n";
    for (int i = 0; i < 400; ++i) {
        s += "key space\nclick result.next\nclick settings\nclick settings.draw3\nclick settings.sound\n";
        s += "click settings.draw1\nclick settings.sound\nkey back\nframes 2\n";
    }
    return s;
}

TEST(KillTest, TheStoreAlwaysReadsBackWholeWithTheOldOrTheNewValue) {
    const fs::path dir = fs::temp_directory_path() / ("solitaire-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path script = dir.parent_path() / ("solitaire-kill-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(script) << Script();
    const fs::path store = dir / "prefs.json";

    // A returning player, so that no first-run tutorial covers the buttons; this key must never be lost.
    std::ofstream(store) << R"({"IS_SHOW_TUTORIAL": "true"})";

    std::mt19937 rng(7);
    int killedWithSettings = 0;
    for (int run = 0; run < 200; ++run) {
        RunAndKill(dir, script, std::chrono::milliseconds(20 + rng() % 300));
        const auto doc = ReadStore(store);
        ASSERT_FALSE(doc.is_discarded()) << "run " << run << ": the store is torn";
        ASSERT_TRUE(doc.is_object()) << "run " << run;
        ASSERT_EQ(doc.value("IS_SHOW_TUTORIAL", ""), "true") << "run " << run << ": " << doc.dump();
        if (!doc.contains("GAME_MODE")) continue;  // killed before the main scene wrote anything
        ++killedWithSettings;
        ASSERT_TRUE(doc["GAME_MODE"] == 1 || doc["GAME_MODE"] == 3) << doc.dump();
        ASSERT_TRUE(doc["IS_OFF_MUSIC"] == "TRUE" || doc["IS_OFF_MUSIC"] == "FALSE") << doc.dump();
        ASSERT_TRUE(doc["USER_DATA"].is_string()) << doc.dump();
        for (const char* key : {"TOP_SCORE1", "TOP_SCORE2", "TOP_SCORE3"})
            ASSERT_TRUE(doc[key].is_number_integer()) << doc.dump();
        ASSERT_LE(doc["TOP_SCORE1"].get<int>(), doc["TOP_SCORE2"].get<int>()) << doc.dump();
        ASSERT_LE(doc["TOP_SCORE2"].get<int>(), doc["TOP_SCORE3"].get<int>()) << doc.dump();
    }
    EXPECT_GT(killedWithSettings, 100);  // most kills came after the first save, so the store was tested

    // Nothing was ever set aside as damaged, and a last start cleans up what the kills left.
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    std::ofstream(script) << "state\n";
    RunAndKill(dir, script, std::chrono::milliseconds(1500));
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    fs::remove_all(dir);
    fs::remove(script);
}

}  // namespace
