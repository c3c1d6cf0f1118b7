// Entry point: parses the command line, then runs the game.
#include <cstdio>
#include <exception>

#include <variant>

#include "app/GameApp.h"
#include "app/GameSettingsFile.h"
#include "app/Options.h"

int main(int argc, char** argv) {
    const App::ParseResult parsed = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        if (parsed.exitCode != 0) std::fputc('\n', stderr);
        return parsed.exitCode;
    }
    const App::SettingsResult settings = App::LoadGameSettings(parsed.options->config);
    if (const auto* error = std::get_if<std::string>(&settings)) {
        std::fprintf(stderr, "solitaire: %s\n", error->c_str());
        return 2;
    }
    try {
        App::GameApp app(*parsed.options, std::get<Screens::GameSettings>(settings));
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "solitaire: %s\n", e.what());
        return 1;
    }
}
