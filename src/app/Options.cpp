/*
 * Turns the program's arguments into one Options value, or into a message and an exit status that
 * stop the run before a window opens. ParseOptions walks the words once from left to right, and
 * the first problem ends the walk through Fail, so a single error is reported. Number and size
 * checks go through ParseUnsigned and ParseSize, which accept only a whole word. Checks that
 * depend on several options, and the default data folder, wait until the walk is over.
 */
#include "app/Options.h"

#include <charconv>

#include <fmt/format.h>

#include "app/Printable.h"
#include "app/ScriptDriver.h"
#include "platform/sdl/SdlStorage.h"

namespace App {

namespace {

// The end pointer must reach the end of the word, so "12x" is refused, as are signs, blanks and
// values above 64 bits. After "12x" `out` already holds 12, so callers must use it only when the
// result is true.
bool ParseUnsigned(const std::string& s, uint64_t& out) {
    if (s.empty()) return false;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// "WxH" with both sides 100..8192.
bool ParseSize(const std::string& s, int& w, int& h) {
    // For "600x960" the split is at index 3, giving 600 and 960. A second x stays in the right
    // half and fails there as a non-digit.
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    if (!ParseUnsigned(s.substr(0, x), a) || !ParseUnsigned(s.substr(x + 1), b)) return false;
    if (a < 100 || b < 100 || a > 8192 || b > 8192) return false;
    // The range check on 64-bit values comes first, so the cast to int cannot lose digits, and w
    // and h keep their old values when either side is bad.
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

ParseResult Fail(const std::string& message) { return {std::nullopt, 2, message + " (see --help)"}; }

}  // namespace

std::string HelpText() {
    return "Usage: solitaire [options]\n"
           "Klondike solitaire.\n\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --size WxH          logical screen size in pixels (default 600x960, each side 100..8192)\n"
           "  --seed N            seed the random generator (default: from the clock; the seed is logged)\n"
           "  --data-dir DIR      keep preferences and the log in DIR\n"
           "                      (default $XDG_DATA_HOME/" APP_IDENTIFIER " or ~/.local/share/" APP_IDENTIFIER ")\n"
           "  --offline           report no internet connection\n"
           "  --headless          no window, no sound device, virtual clock; needs --script\n"
           "  --script FILE       run the commands in FILE ('-' reads standard input)\n"
           "  --deal N            the first game deals deal number N (shown on the play screen)\n"
           "  --config FILE       run with the settings in FILE instead of the built-in ones\n"
           "  --dev-keys          developer keys: Space wins the game, C shows the dead-end popup\n"
           "  --test-win          the next move wins the game\n"
           "  --quiet             no log lines on standard error (log.txt is still written)\n";
}

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the word after the option and moves `i` past it, so the loop does not read it as
        // an option. A word starting with "--" is refused: "--size --offline" reports a missing
        // value. A lone "-" passes.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        // Returns at once, so words after --help are not checked, while an error in an earlier
        // word still wins.
        if (a == "--help") return {std::nullopt, 0, HelpText()};
        if (a == "--version") return {std::nullopt, 0, fmt::format("solitaire {}\n", GAME_VERSION)};
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--offline") {
            o.offline = true;
        } else if (a == "--dev-keys") {
            o.devKeys = true;
        } else if (a == "--test-win") {
            o.testWin = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--size") {
            if (!value(v)) return Fail("--size needs a value WxH");
            if (!ParseSize(v, o.width, o.height))
                return Fail(fmt::format("--size {}: expected WxH with each side from 100 to 8192", Printable(v)));
        } else if (a == "--seed") {
            uint64_t seed = 0;
            if (!value(v)) return Fail("--seed needs a number");
            if (!ParseUnsigned(v, seed))
                return Fail(fmt::format("--seed {}: expected a whole number >= 0", Printable(v)));
            // Stored only after a good parse, so an explicit seed of 0 stays distinct from no
            // seed.
            o.seed = seed;
        } else if (a == "--data-dir") {
            // An empty word counts as missing, because an empty dataDir later means the default
            // folder.
            if (!value(v) || v.empty()) return Fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--deal") {
            uint64_t deal = 0;
            if (!value(v)) return Fail("--deal needs a deal number");
            // 0 is refused because Options uses it for a fresh deal, and the upper bound keeps the
            // cast to 32 bits lossless.
            if (!ParseUnsigned(v, deal) || deal < 1 || deal >= 2'000'000'000)
                return Fail(fmt::format("--deal {}: expected a deal number from 1 to 1999999999", Printable(v)));
            o.deal = static_cast<uint32_t>(deal);
        } else if (a == "--config") {
            if (!value(v) || v.empty()) return Fail("--config needs a settings file");
            o.config = v;
        } else if (a == "--script") {
            // Reads the next word directly instead of through `value`, so a file name may start
            // with "--".
            if (i + 1 >= args.size()) return Fail("--script needs a file (or - for standard input)");
            o.script = args[++i];
            if (auto problem = ScriptSourceProblem(o.script); !problem.empty())
                return Fail(fmt::format("--script {}: cannot open it: {}", Printable(o.script), problem));
        } else {
            return Fail(fmt::format("unknown option {}", Printable(a)));
        }
    }
    // Checked after the loop because --script may follow --headless.
    if (o.headless && o.script.empty()) return Fail("--headless needs --script FILE");
    if (o.dataDir.empty()) o.dataDir = Platform::Sdl::StorageFolder(APP_IDENTIFIER);
    return {o, 0, {}};
}

}  // namespace App
