// The command line: every option, checked before any window opens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct Options {
    bool headless = false;
    std::string script;  // file, or "-" for standard input; empty: play in a window
    int width = 600;
    int height = 960;
    std::optional<uint64_t> seed;  // none: seeded from the clock
    uint32_t deal = 0;             // the number of the first deal; 0: a fresh one
    std::filesystem::path dataDir;  // empty: the default data folder
    bool offline = false;
    bool devKeys = false;
    bool testWin = false;
    bool quiet = false;  // no log lines on standard error
    std::filesystem::path config;  // per-build settings file; empty: the built-in one
};

// What parsing decided: run with options, or stop at once with an exit status and a message
// (help and version go to standard output with status 0; errors to standard error with status 2).
struct ParseResult {
    std::optional<Options> options;
    int exitCode = 0;
    std::string message;
};

ParseResult ParseOptions(const std::vector<std::string>& args);

std::string HelpText();

}  // namespace App
