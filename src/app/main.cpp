// Entry point: parses the command line, then runs the game.
#include <cstdio>
#include <exception>
#include <variant>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/GameApp.h"
#include "app/GameSettingsFile.h"
#include "app/Options.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/sdl/SdlBackend.h"

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // One arena per art worker would keep each one's leftovers; two are enough for the few threads.
    mallopt(M_ARENA_MAX, 2);
#endif
    const App::ParseResult parsed = App::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
        if (parsed.exitCode != 0) std::fputc('\n', stderr);
        return parsed.exitCode;
    }
    const App::SettingsResult settings = App::LoadGameSettings(parsed.options->config);
    if (const auto* bad = std::get_if<std::string>(&settings)) {
        std::fprintf(stderr, "solitaire: %s\n", bad->c_str());
        return 2;
    }
    // Claimed before anything writes there (the log included); held until the last save is done.
    Platform::DataFolder folder;
    std::string error;
    if (!folder.Claim(parsed.options->dataDir, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    try {
        App::GameApp app(*parsed.options, std::get<Screens::GameSettings>(settings));
        if (!folder.Warning().empty()) Platform::Log::Warn("{}", folder.Warning());
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "solitaire: %s\n", e.what());
        // No display is like a bad option: the command line asked for what this machine cannot do.
        return dynamic_cast<const Platform::Sdl::NoDisplay*>(&e) ? 2 : 1;
    }
}
