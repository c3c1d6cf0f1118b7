/*
 * Carries out a text script against a ScriptHost, reading a line only when the one before it is
 * done, so a program can write commands in reply to the output. RunSource opens the script and
 * hands the stream to Run, which passes each good line to Execute. Execute splits it into words,
 * checks them and turns them into host calls, with StepFrame moving game time on. Errors travel
 * back as strings, empty for success, and Run adds the line number and ends with status 2.
 */
#include "app/ScriptDriver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "app/Printable.h"
#include "screens/TableSolve.h"

namespace App {

namespace {

constexpr int FRAMES_PER_SECOND = 60;
constexpr double MAX_WAIT_SECONDS = 24 * 3600;

// End means no text was left; a blank line is still a Line, so it is counted in the line numbers
// that errors show.
enum class LineRead { Line, End, TooLong, Failed };

// Reads one line without its newline, never more than MAX_SCRIPT_LINE bytes of it.
LineRead ReadLine(std::istream& in, std::string& line) {
    line.clear();
    for (char c; in.get(c);) {
        if (c == '\n') return LineRead::Line;
        // The newline is tested first, so a line of exactly MAX_SCRIPT_LINE bytes passes and one
        // more byte fails.
        if (line.size() == MAX_SCRIPT_LINE) return LineRead::TooLong;
        line.push_back(c);
    }
    // A read error is tested before the collected text, so half a line is not run as a command.
    if (in.bad()) return LineRead::Failed;
    // A last line without a newline still counts as a line; the next call then finds nothing and
    // returns End.
    return line.empty() ? LineRead::End : LineRead::Line;
}

// Any run of white space separates words, the carriage return of a CRLF file included.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

constexpr const char* BLANKS = " \t\r\v\f";

// The text after the first word, without the blanks around it: a file name may hold spaces.
std::string Rest(const std::string& text) {
    // For "screenshot a b.png" the first word starts at 0, the blank is at 10 and the rest starts
    // at 11, giving "a b.png". With no second word the searches yield npos, and the result is
    // empty.
    const size_t word = text.find_first_not_of(BLANKS);
    const size_t after = text.find_first_of(BLANKS, word);
    const size_t first = text.find_first_not_of(BLANKS, after);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
}

// A word of the script as an error line quotes it.
std::string Q(const std::string& word) { return fmt::format("'{}'", Printable(word)); }

// The whole word must be a number. std::from_chars also reads "inf" and "nan", so the isfinite
// test keeps those out of the range checks and coordinates.
bool ParseNumber(const std::string& s, double& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Accepts a minus sign but no fraction, so "2.5" fails; callers check the range themselves.
bool ParseInt(const std::string& s, long& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

bool ValidKey(const std::string& k) {
    if (k == "back" || k == "left" || k == "right" || k == "space") return true;
    const bool ctrl = k.size() == 6 && k.rfind("ctrl+", 0) == 0;  // the desk's shortcuts, such as ctrl+z
    // For "ctrl+z" the letter is at index 5, after the five characters of "ctrl+". Other words
    // longer than one character give '\0', which fails the a to z test; so do capitals.
    const char letter = ctrl ? k[5] : k.size() == 1 ? k[0] : '\0';
    return letter >= 'a' && letter <= 'z';
}

// Reads `count` numbers starting at words[first] into out (as screen points).
std::string Points(const std::vector<std::string>& w, size_t first, size_t count, std::vector<double>& out) {
    // The caller must have checked the word count, since the index is not tested here. Values are
    // appended, so `out` must start empty for v[0] to be the first number.
    for (size_t i = 0; i < count; ++i) {
        double v = 0;
        if (!ParseNumber(w[first + i], v)) return fmt::format("{} is not a number", Q(w[first + i]));
        out.push_back(v);
    }
    return {};
}

Platform::Vec2 P(double x, double y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

std::string ScriptSourceProblem(const std::string& source) {
    struct stat st {};
    if (source == "-") {
        // A terminal or a pipe is what standard input is for; a folder would read as an empty script.
        if (::fstat(STDIN_FILENO, &st) == 0 && S_ISDIR(st.st_mode)) return "standard input is a folder";
        return {};
    }
    // stat follows symbolic links, so a link is judged by what it points to.
    if (::stat(source.c_str(), &st) != 0) return std::strerror(errno);
    if (S_ISDIR(st.st_mode)) return "it is a folder, not a file";
    // A named pipe is let through so that another program can feed commands while the game runs.
    if (!S_ISREG(st.st_mode) && !S_ISFIFO(st.st_mode)) return "it is a device, not a file (- reads standard input)";
    // Tests permission without opening: opening a named pipe for reading could wait for a writer.
    if (::access(source.c_str(), R_OK) != 0) return std::strerror(errno);
    return {};
}

// The same check may have run when the options were parsed, but the file can change in between, so
// it is repeated and the open itself is tested too.
int ScriptDriver::RunSource(const std::string& source) {
    std::string problem = ScriptSourceProblem(source);
    if (problem.empty() && source == "-") return Run(std::cin);
    std::ifstream in;
    if (problem.empty()) {
        in.open(source);
        if (!in) problem = std::strerror(errno);
    }
    if (!problem.empty()) {
        m_err << fmt::format("script {}: cannot open it: {}", Printable(source), problem) << std::endl;
        return 2;
    }
    return Run(in);
}

// "ads fill X", "ads fail interstitial|banner|appopen N", "ads showfail N", "ads revenue X|none",
// "ads paid MICROS CURRENCY", "ads network on|off": checked here, carried out by the host.
std::string ScriptDriver::AdsCommand(const std::vector<std::string>& w) {
    static const char* const USAGE =
        "usage: ads fill X | fail interstitial|banner|appopen N | showfail N | revenue X|none | paid MICROS CURRENCY | "
        "network on|off";
    // Needs "ads", a subcommand and at least one argument; this also keeps w.size() - 2 from
    // wrapping below zero.
    if (w.size() < 3) return USAGE;
    const std::string& what = w[1];
    // The arguments after the subcommand: "ads fail banner 3" has four words, so n is 2. A known
    // subcommand with the wrong n falls through to the usage line.
    const size_t n = w.size() - 2;
    double x = 0;
    long count = 0;
    if (what == "fill" && n == 1) {
        if (!ParseNumber(w[2], x) || x < 0 || x > 1) return fmt::format("{} is not a share from 0 to 1", Q(w[2]));
    } else if (what == "fail" && n == 2) {
        if (w[2] != "interstitial" && w[2] != "banner" && w[2] != "appopen")
            return fmt::format("{} is not interstitial, banner or appopen", Q(w[2]));
        if (!ParseInt(w[3], count) || count < 0 || count > 1000) return fmt::format("{} is not a count from 0 to 1000", Q(w[3]));
    } else if (what == "showfail" && n == 1) {
        if (!ParseInt(w[2], count) || count < 0 || count > 1000) return fmt::format("{} is not a count from 0 to 1000", Q(w[2]));
    } else if (what == "revenue" && n == 1) {
        // "none" is tested first, so it never reaches the number parser.
        if (w[2] != "none" && (!ParseNumber(w[2], x) || x < 0 || x > 1000))
            return fmt::format("{} is not a revenue from 0 to 1000, or none", Q(w[2]));
    } else if (what == "paid" && n == 2) {
        if (!ParseInt(w[2], count) || count < 0 || count > 1'000'000'000)
            return fmt::format("{} is not a number of micro-units", Q(w[2]));
        const std::string& c = w[3];
        if (c.size() != 3 || !std::all_of(c.begin(), c.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; }))
            return fmt::format("{} is not a currency code of three capital letters", Q(c));
    } else if (what == "network" && n == 1) {
        if (w[2] != "on" && w[2] != "off") return fmt::format("{} is not on or off", Q(w[2]));
    } else {
        return USAGE;
    }
    // The host gets the words without "ads", as text and not as the numbers parsed here. What it
    // returns becomes the script's error, so a host without ads stops the run on a well-formed
    // line.
    return m_host.AdsCommand({w.begin() + 1, w.end()});
}

int ScriptDriver::Run(std::istream& in) {
    std::string line;
    for (int number = 1;; ++number) {
        const LineRead read = ReadLine(in, line);
        if (read == LineRead::End) return 0;
        bool quit = false;
        // Execute runs only for a line that was read whole; the other two cases supply their own
        // message.
        const std::string error = read == LineRead::TooLong ? "line too long"
                                  : read == LineRead::Failed ? "the script cannot be read"
                                                             : Execute(line, quit);
        if (!error.empty()) {
            m_err << "script line " << number << ": " << error << std::endl;
            return 2;
        }
        // The game itself may end the run (the exit dialog's Yes) before the script does.
        if (quit || m_host.QuitRequested()) return 0;
    }
}

// Press and release each get their own frame, so a tap takes two frames of game time.
void ScriptDriver::Tap(Platform::Vec2 p) {
    m_host.TouchDown(p);
    m_host.StepFrame();
    m_host.TouchUp();
    m_host.StepFrame();
}

// Takes frames + 2 frames: one for the press, one per move and one for the release. `frames` must
// be at least 1, or the finger lifts without having moved; Execute ensures this.
void ScriptDriver::Drag(Platform::Vec2 from, Platform::Vec2 to, int frames) {
    m_host.TouchDown(from);
    m_host.StepFrame();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 skips the start point, already touched, and ends at t = 1, the target.
        // From x 100 to 200 in 10 frames the moves go to 110, 120 and so on up to 200. The cast
        // prevents an integer division, which would give 0 until the last step.
        const float t = static_cast<float>(i) / frames;
        m_host.TouchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        m_host.StepFrame();
    }
    m_host.TouchUp();
    m_host.StepFrame();
}

std::string ScriptDriver::Execute(const std::string& line, bool& quit) {
    // With no '#', find gives npos and the whole line is kept. The cut ignores context, so a file
    // name cannot contain '#'.
    const std::string text = line.substr(0, line.find('#'));
    const std::vector<std::string> w = Words(text);
    if (w.empty()) return {};
    const std::string& cmd = w[0];
    const size_t args = w.size() - 1;
    // Returns an empty string when the argument count fits, so each command can pass a non-empty
    // result straight on as its error. It must run before w[1] and later words are read.
    auto expect = [&](size_t n, const char* usage) -> std::string {
        return args == n ? std::string() : fmt::format("usage: {}", usage);
    };
    std::vector<double> v;

    if (cmd == "tap" || cmd == "press" || cmd == "move") {
        const std::string usage = cmd + " X Y";
        if (auto e = expect(2, usage.c_str()); !e.empty()) return e;
        if (auto e = Points(w, 1, 2, v); !e.empty()) return e;
        if (cmd == "tap") {
            Tap(P(v[0], v[1]));
            return {};
        }
        // A press leaves the finger down across the following lines until "release", so a script
        // can build its own gesture from moves and waits.
        if (cmd == "press")
            m_host.TouchDown(P(v[0], v[1]));
        else
            m_host.TouchMove(P(v[0], v[1]));
        m_host.StepFrame();
        return {};
    }
    if (cmd == "release") {
        if (auto e = expect(0, "release"); !e.empty()) return e;
        m_host.TouchUp();
        m_host.StepFrame();
        return {};
    }
    if (cmd == "drag" || cmd == "swipe") {  // a swipe is a drag that scripts name by its purpose
        if (args != 4 && args != 5) return fmt::format("usage: {} X1 Y1 X2 Y2 [FRAMES]", cmd);
        if (auto e = Points(w, 1, 4, v); !e.empty()) return e;
        // Used when FRAMES is left out; ten moves plus press and release make 12 frames, or 0.2 s
        // of game time.
        long frames = 10;
        if (args == 5 && (!ParseInt(w[5], frames) || frames < 1 || frames > 100000))
            return fmt::format("{} is not a frame count from 1 to 100000", Q(w[5]));
        Drag(P(v[0], v[1]), P(v[2], v[3]), static_cast<int>(frames));
        return {};
    }
    if (cmd == "key") {
        if (auto e = expect(1, "key NAME"); !e.empty()) return e;
        if (!ValidKey(w[1])) return fmt::format("unknown key {} (back, left, right, space, a letter or ctrl+letter)", Q(w[1]));
        m_host.KeyDown(w[1]);
        m_host.StepFrame();
        return {};
    }
    if (cmd == "wait") {
        if (auto e = expect(1, "wait SECONDS"); !e.empty()) return e;
        double s = 0;
        if (!ParseNumber(w[1], s) || s < 0 || s > MAX_WAIT_SECONDS)
            return fmt::format("{} is not a number of seconds from 0 to {}", Q(w[1]), MAX_WAIT_SECONDS);
        // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives 1 and 0.005 s gives
        // none. The longest wait, one day, is 5,184,000 frames.
        const long frames = std::lround(s * FRAMES_PER_SECOND);
        for (long i = 0; i < frames; ++i) m_host.StepFrame();
        return {};
    }
    if (cmd == "frames") {
        if (auto e = expect(1, "frames N"); !e.empty()) return e;
        long n = 0;
        if (!ParseInt(w[1], n) || n < 0 || n > 10'000'000) return fmt::format("{} is not a frame count", Q(w[1]));
        for (long i = 0; i < n; ++i) m_host.StepFrame();
        return {};
    }
    if (cmd == "screenshot") {
        // Taken from the text and not from w[1], so spaces inside the name survive.
        const std::string file = Rest(text);
        if (file.empty()) return "usage: screenshot FILE";
        std::string why;
        if (!m_host.Screenshot(file, why)) return fmt::format("cannot write {}: {}", Q(file), why);
        return {};
    }
    if (cmd == "state") {
        if (auto e = expect(0, "state"); !e.empty()) return e;
        m_out << m_host.State().dump() << std::endl;  // endl: a driving program reads it at once
        // A state line that never arrived must not pass for a run that went well.
        if (!m_out) return "cannot write the state line (is standard output full or closed?)";
        return {};
    }
    if (cmd == "solve") {
        if (args > 1) return "usage: solve [SECONDS]";
        double seconds = TableSolve::DEFAULT_SECONDS;
        if (args == 1 && (!ParseNumber(w[1], seconds) || seconds <= 0 || seconds > TableSolve::MAX_SECONDS))
            return fmt::format("{} is not a number of seconds above 0 and at most {}", Q(w[1]), TableSolve::MAX_SECONDS);
        nlohmann::json answer;
        // Nothing is printed when the host reports a problem, so an answer line appears only for a
        // solve that the host accepted.
        if (std::string why = m_host.Solve(seconds, answer); !why.empty()) return "cannot solve: " + why;
        // The answer is wrapped under the key "solve", which labels the line for a reader of the
        // same output stream that carries state lines.
        m_out << nlohmann::json{{"solve", answer}}.dump() << std::endl;
        if (!m_out) return "cannot write the solve line (is standard output full or closed?)";
        return {};
    }
    if (cmd == "click") {
        if (auto e = expect(1, "click NAME"); !e.empty()) return e;
        // The position is looked up when the command runs, so the script needs no coordinates; a
        // control that is not shown ends the run as an error.
        auto at = m_host.ControlCentre(w[1]);
        if (!at) return fmt::format("control {} is not shown", Q(w[1]));
        Tap(*at);
        return {};
    }
    if (cmd == "tapcard" || cmd == "dragcard") {
        const bool drag = cmd == "dragcard";
        if (auto e = expect(drag ? 3 : 1, drag ? "dragcard CODE X Y" : "tapcard CODE"); !e.empty()) return e;
        long code = 0;
        if (!ParseInt(w[1], code) || code < 0 || code > 51) return fmt::format("{} is not a card code 0-51", Q(w[1]));
        // The target is parsed before the card is looked up, so a bad number is reported without
        // touching the game.
        if (drag)
            if (auto e = Points(w, 2, 2, v); !e.empty()) return e;
        // Aims at the uncovered part, since the middle of a partly covered card could belong to
        // the card on top of it.
        auto at = m_host.CardPoint(static_cast<int>(code));
        if (!at) return fmt::format("card {} has no visible part", code);
        if (drag)
            Drag(*at, P(v[0], v[1]), 10);
        else
            Tap(*at);
        return {};
    }
    if (cmd == "ads") return AdsCommand(w);
    if (cmd == "pause" || cmd == "resume") {
        if (auto e = expect(0, cmd.c_str()); !e.empty()) return e;
        // No frame is stepped here, so pausing or resuming takes no game time by itself.
        m_host.SetPaused(cmd == "pause");
        return {};
    }
    if (cmd == "quit") {
        if (auto e = expect(0, "quit"); !e.empty()) return e;
        // Only sets the flag; Run sees it after this line and returns 0 without reading further.
        quit = true;
        return {};
    }
    return fmt::format("unknown command {}", Q(cmd));
}

}  // namespace App
