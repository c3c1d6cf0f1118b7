// Drives the real game in-process through the script driver, headless, and reads its state lines.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "app/GameSettingsFile.h"
#include "app/ScriptDriver.h"

namespace TestGame {

// Offline, so that no advertisement covers the game; the ads' own tests go online.
inline App::Options HeadlessOptions(uint64_t seed, const std::string& tag) {
    App::Options o;
    o.headless = true;
    o.offline = true;
    o.seed = seed;
    o.quiet = true;
    o.dataDir = std::filesystem::temp_directory_path() / ("solitaire-test-" + std::to_string(::getpid()) + "-" + tag);
    std::filesystem::remove_all(o.dataDir);
    return o;
}

// Stored preferences for a run that is not the first (the folder must not be in use).
inline void WritePrefs(const App::Options& options, const nlohmann::json& prefs) {
    std::filesystem::create_directories(options.dataDir);
    std::ofstream(options.dataDir / "prefs.json") << prefs.dump();
}

// A returning player's store: the tutorial has been seen, and the draw mode is set.
inline void ReturningPlayer(const App::Options& options, int drawMode = 1) {
    WritePrefs(options, {{"IS_SHOW_TUTORIAL", "true"}, {"GAME_MODE", drawMode}});
}

// The settings the program is built with, as the real program runs.
inline Screens::GameSettings BuiltinSettings() {
    return std::get<Screens::GameSettings>(App::LoadGameSettings({}));
}

class GameSession {
public:
    explicit GameSession(const App::Options& options) : m_dir(options.dataDir), m_app(options, BuiltinSettings()) {}
    ~GameSession() { std::filesystem::remove_all(m_dir); }

    // Runs the commands as they stand; returns the exit status, with what went to each stream.
    int Run(const std::string& commands, std::string& out, std::string& err) {
        std::ostringstream o, e;
        App::ScriptDriver driver(m_app, o, e);
        std::istringstream in(commands);
        const int status = driver.Run(in);
        out = o.str();
        err = e.str();
        return status;
    }

    // Runs the commands; a bad line fails the test. Returns the state after them.
    nlohmann::json Do(const std::string& commands) {
        std::string out, err;
        const int status = Run(commands + "\nstate\n", out, err);
        EXPECT_EQ(status, 0) << commands << ": " << err;
        std::string last, line;
        std::istringstream lines(out);
        while (std::getline(lines, line))
            if (!line.empty()) last = line;
        return last.empty() ? nlohmann::json::object() : nlohmann::json::parse(last);
    }
    nlohmann::json State() { return Do(""); }

    // Whether the state lists `panel` as shown (the first scene lists only its own).
    static bool Shown(const nlohmann::json& s, const char* panel) {
        const auto panels = s.find("panels");
        if (panels == s.end()) return false;
        const auto p = panels->find(panel);
        return p != panels->end() && p->value("visible", false);
    }

    // Waits through both start-up bars until the home screen shows.
    nlohmann::json ToHome() {
        nlohmann::json s = State();
        for (int i = 0; i < 200 && !Shown(s, "home"); ++i) s = Do("wait 0.25");
        EXPECT_TRUE(Shown(s, "home")) << "the home screen never showed";
        return s;
    }

    // From the start to a classic game: home, Classic, and the first-run tutorial closed once it has
    // opened (3.5 s after the first game starts). With `settle` it waits until the deal is over.
    nlohmann::json StartClassic(bool settle = true) {
        ToHome();
        nlohmann::json s = Do("click home.classic");
        if (!settle) return s;
        s = Do("wait 4");
        if (Shown(s, "tutorial")) Do("click tutorial.ok");
        return Settle();
    }

    // Waits in quarter seconds until nothing moves and no deal runs (at most `limit` seconds).
    nlohmann::json Settle(double limit = 20) {
        nlohmann::json s = State();
        for (double t = 0; t < limit && (s["game"]["tweens"] != 0 || s["game"]["dealing"] == true); t += 0.25)
            s = Do("wait 0.25");
        return s;
    }

private:
    std::filesystem::path m_dir;
    App::GameApp m_app;
};

}  // namespace TestGame
