// Runs a script of commands, one per line, against the game: touches and keys at screen pixels,
// waits in game time, screenshots and state lines. A bad line stops the run with
// "script line N: <what is wrong>" and exit status 2.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "app/ScriptHost.h"

namespace App {

class ScriptDriver {
public:
    // `err` receives the error line; every state line goes to `out` and is flushed at once.
    ScriptDriver(ScriptHost& host, std::ostream& out, std::ostream& err) : m_host(host), m_out(out), m_err(err) {}

    // Reads and carries out commands one at a time until the end, `quit` or a bad line.
    // Returns the exit status: 0, or 2 for a bad line.
    int Run(std::istream& in);

private:
    // Carries out one line; returns an error message, or empty on success.
    std::string Execute(const std::vector<std::string>& words, bool& quit);
    void Tap(Platform::Vec2 p);
    void Drag(Platform::Vec2 from, Platform::Vec2 to, int frames);

    ScriptHost& m_host;
    std::ostream& m_out;
    std::ostream& m_err;
};

}  // namespace App
