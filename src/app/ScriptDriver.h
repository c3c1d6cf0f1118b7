// Runs a script of commands, one per line, against the game: touches and keys at screen pixels,
// waits in game time, screenshots, state lines and solves of the table. A bad line, or a script that
// cannot be read, stops the run with one line on the error stream and exit status 2.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "app/ScriptHost.h"

namespace App {

// Lines longer than this stop the run: a script that never ends its line (a device, a binary file)
// must not grow without bound.
constexpr size_t MAX_SCRIPT_LINE = 64 * 1024;

// Why `source` (a file, or "-" for standard input) cannot be read as a script, or empty when it can.
// Folders and devices are refused: one reads as nothing, the other never ends.
std::string ScriptSourceProblem(const std::string& source);

class ScriptDriver {
public:
    // `err` receives the error line; every state line goes to `out` and is flushed at once.
    ScriptDriver(ScriptHost& host, std::ostream& out, std::ostream& err) : m_host(host), m_out(out), m_err(err) {}

    // Reads and carries out commands one at a time until the end, `quit` or a bad line.
    // Returns the exit status: 0, or 2 for a bad line or a read error.
    int Run(std::istream& in);
    // Runs the script in `source`, a file or "-" for standard input; 2 when it cannot be opened.
    int RunSource(const std::string& source);

private:
    // Carries out one line (blank and comment lines do nothing); returns an error message, or empty on
    // success.
    std::string Execute(const std::string& line, bool& quit);
    std::string AdsCommand(const std::vector<std::string>& words);
    void Tap(Platform::Vec2 p);
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int frames);

    ScriptHost& m_host;
    std::ostream& m_out;
    std::ostream& m_err;
};

}  // namespace App
