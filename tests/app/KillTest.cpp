// The real program killed with SIGKILL at random moments while it stores settings and results: the
// store it leaves always reads back whole, holding the old value or the new one, and the next start
// takes it as it is.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// A sanitizer build of the program starts many times slower; fewer runs keep the suite's time in
// bounds there, while the normal build makes the full few hundred.
#if defined(__SANITIZE_ADDRESS__)
constexpr int RUNS = 60;
#else
constexpr int RUNS = 250;
#endif

pid_t Start(const fs::path& dir, const fs::path& script) {
    const pid_t child = fork();
    if (child == 0) {
        const std::string data = dir.string(), file = script.string();
        freopen("/dev/null", "w", stdout);
        execl(SOLITAIRE_BIN, SOLITAIRE_BIN, "--headless", "--quiet", "--offline", "--dev-keys", "--seed", "3", "--data-dir",
              data.c_str(), "--script", file.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

void Kill(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

// Starts the program on `script` and kills it after `killAfter`; returns once it is gone.
void RunAndKill(const fs::path& dir, const fs::path& script, std::chrono::milliseconds killAfter) {
    const pid_t child = Start(dir, script);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(killAfter);
    Kill(child);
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

    // How long this build takes to its first save of the settings (a sanitizer build is much slower):
    // the kills fall from half that time to well past it.
    using Ms = std::chrono::milliseconds;
    const auto begin = std::chrono::steady_clock::now();
    const pid_t first = Start(dir, script);
    ASSERT_GT(first, 0);
    while (ReadStore(store).value("GAME_MODE", 0) == 0 && std::chrono::steady_clock::now() - begin < std::chrono::seconds(60))
        std::this_thread::sleep_for(Ms(2));
    const auto firstSave = std::chrono::duration_cast<Ms>(std::chrono::steady_clock::now() - begin);
    Kill(first);
    const Ms from = firstSave / 2, span = std::max(Ms(300), firstSave * 2);

    std::mt19937 rng(7);
    int changed = 0;  // runs killed after they had stored something new
    nlohmann::json before = ReadStore(store);
    // A loaded machine starts the program later than the first run did, so more kills fall before the
    // first save: further runs are made until enough kills have landed after it.
    for (int run = 0; run < RUNS || (changed <= RUNS / 4 && run < 4 * RUNS); ++run) {
        RunAndKill(dir, script, from + Ms(rng() % span.count()));
        const auto doc = ReadStore(store);
        if (doc != before) ++changed;
        before = doc;
        ASSERT_FALSE(doc.is_discarded()) << "run " << run << ": the store is torn";
        ASSERT_TRUE(doc.is_object()) << "run " << run;
        ASSERT_EQ(doc.value("IS_SHOW_TUTORIAL", ""), "true") << "run " << run << ": " << doc.dump();
        if (!doc.contains("GAME_MODE")) continue;  // killed before the main scene wrote anything
        ASSERT_TRUE(doc["GAME_MODE"] == 1 || doc["GAME_MODE"] == 3) << doc.dump();
        ASSERT_TRUE(doc["IS_OFF_MUSIC"] == "TRUE" || doc["IS_OFF_MUSIC"] == "FALSE") << doc.dump();
        ASSERT_TRUE(doc["USER_DATA"].is_string()) << doc.dump();
        for (const char* key : {"TOP_SCORE1", "TOP_SCORE2", "TOP_SCORE3"})
            ASSERT_TRUE(doc[key].is_number_integer()) << doc.dump();
        ASSERT_LE(doc["TOP_SCORE1"].get<int>(), doc["TOP_SCORE2"].get<int>()) << doc.dump();
        ASSERT_LE(doc["TOP_SCORE2"].get<int>(), doc["TOP_SCORE3"].get<int>()) << doc.dump();
    }
    EXPECT_GT(changed, RUNS / 4);  // the kills fell while the store was being written, so it was tested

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
