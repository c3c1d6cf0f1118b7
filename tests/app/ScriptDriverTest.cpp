// The script language against a recording host: what each command does, and how bad lines stop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>

#include "app/Printable.h"
#include "app/ScriptDriver.h"

namespace {

// Writes down each call as text, in order, so a test can compare the whole sequence, frames
// included. Its fixed answers give both outcomes of a lookup: only the control hint and card 7
// have a place, and only bad.png cannot be written.
struct RecordingHost : App::ScriptHost {
    std::vector<std::string> calls;
    int frames = 0;
    void TouchDown(Platform::Vec2 p) override { calls.push_back(fmt("down", p)); }
    void TouchMove(Platform::Vec2 p) override { calls.push_back(fmt("move", p)); }
    void TouchUp() override { calls.push_back("up"); }
    void KeyDown(const std::string& name) override { calls.push_back("key " + name); }
    // A frame goes into the list and the counter: the list shows where it fell between other
    // calls, the counter serves tests that care only for the total.
    void StepFrame() override {
        ++frames;
        calls.push_back("frame");
    }
    void SetPaused(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
    bool Screenshot(const std::filesystem::path& f, std::string& error) override {
        // A failed screenshot is not recorded; its reason goes back through error and ends up in
        // the driver's message.
        if (f == "bad.png") {
            error = "disk full";
            return false;
        }
        calls.push_back("shot " + f.string());
        return true;
    }
    // The frame count is the whole state, so a printed state line tells how much game time had
    // passed when it was asked for.
    nlohmann::json State() override { return {{"frame", frames}}; }
    std::optional<Platform::Vec2> ControlCentre(const std::string& name) override {
        if (name == "hint") return Platform::Vec2{10, 20};
        return std::nullopt;
    }
    std::optional<Platform::Vec2> CardPoint(int code) override {
        if (code == 7) return Platform::Vec2{30, 40};
        return std::nullopt;
    }
    std::string Solve(double seconds, nlohmann::json& answer) override {
        // Streaming the number drops trailing zeros, so the default is recorded as "solve 3" and a
        // quarter second as "solve 0.25".
        std::ostringstream s;
        s << "solve " << seconds;
        calls.push_back(s.str());
        answer = {{"verdict", "won"}, {"moves", nlohmann::json::array({{{"kind", "draw"}}})}};
        // An empty string means success; a text here would be the reason for refusing.
        return {};
    }
    static std::string fmt(const char* what, Platform::Vec2 p) {
        std::ostringstream s;
        s << what << " " << p.x << "," << p.y;
        return s.str();
    }
};

// What is left of a script run once its host and streams are gone.
struct Run {
    int status;
    std::string out, err;
    std::vector<std::string> calls;
    int frames;
};

// Runs a script held in a string against a fresh host, so no calls or frames carry over between
// two scripts.
Run Execute(const std::string& script) {
    RecordingHost host;
    std::ostringstream out, err;
    App::ScriptDriver driver(host, out, err);
    std::istringstream in(script);
    const int status = driver.Run(in);
    return {status, out.str(), err.str(), host.calls, host.frames};
}

using Calls = std::vector<std::string>;

// A tap is a press and a release with a frame after each, so it takes two frames; press, move and
// release take one each.
TEST(ScriptDriverTest, TouchCommandsTakeOneFrameEach) {
    auto r = Execute("tap 1 2\npress 3 4\nmove 5 6\nrelease\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.calls, (Calls{"down 1,2", "frame", "up", "frame", "down 3,4", "frame", "move 5,6", "frame", "up",
                              "frame"}));
}

// The last move lands exactly on the end point: with two steps from 0,0 to 10,20 the moves are
// 5,10 and 10,20. Without a count the drag makes ten moves.
TEST(ScriptDriverTest, DragMovesInEqualStepsOneAFrame) {
    auto r = Execute("drag 0 0 10 20 2");
    EXPECT_EQ(r.calls, (Calls{"down 0,0", "frame", "move 5,10", "frame", "move 10,20", "frame", "up", "frame"}));
    EXPECT_EQ(Execute("drag 0 0 10 20").frames, 12);  // press, ten moves, release
}

// Half a second is 30 frames at 60 a second, and three more make 33. The comment and the blank
// line take no time.
TEST(ScriptDriverTest, WaitsFramesAndCommentsCountInGameTime) {
    auto r = Execute("# a comment\n\nwait 0.5   # half a second\nframes 3\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.frames, 33);
}

TEST(ScriptDriverTest, NamedControlsCardsKeysAndStates) {
    auto r = Execute("click hint\ntapcard 7\nkey back\nstate\npause\nresume\nscreenshot a.png\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.calls, (Calls{"down 10,20", "frame", "up", "frame", "down 30,40", "frame", "up", "frame", "key back",
                              "frame", "pause", "resume", "shot a.png"}));
    // The click and the card tap took two frames each and the key one, which makes five; the state
    // command adds none.
    EXPECT_EQ(r.out, "{\"frame\":5}\n");
}

// The longest time allowed, 600 seconds, is still accepted. The JSON library sorts object keys,
// which is why moves comes before verdict although the host sets them the other way round.
TEST(ScriptDriverTest, SolvePrintsTheAnswerAsOneLineWithoutGameTime) {
    auto r = Execute("solve\nsolve 0.25\nsolve 600\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.calls, (Calls{"solve 3", "solve 0.25", "solve 600"})) << "three seconds unless told";
    EXPECT_EQ(r.frames, 0);
    const std::string line = "{\"solve\":{\"moves\":[{\"kind\":\"draw\"}],\"verdict\":\"won\"}}\n";
    EXPECT_EQ(r.out, line + line + line);
}

// The override goes past the recording host to the base class, whose own Solve supplies the
// refusal. The frame after the failed line must not run.
TEST(ScriptDriverTest, AHostWithoutAGameRefusesToSolve) {
    struct NoGame : RecordingHost {
        std::string Solve(double seconds, nlohmann::json& answer) override {
            return ScriptHost::Solve(seconds, answer);
        }
    } host;
    std::ostringstream out, err;
    App::ScriptDriver driver(host, out, err);
    std::istringstream in("solve\nframes 1\n");
    EXPECT_EQ(driver.Run(in), 2);
    EXPECT_EQ(err.str(), "script line 1: cannot solve: there is no game to solve\n");
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(host.frames, 0);
}

// Quitting is a normal end, so the status is 0, unlike a bad line's 2.
TEST(ScriptDriverTest, QuitEndsTheRunAtOnce) {
    auto r = Execute("frames 1\nquit\nframes 5\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.frames, 1);
}

// GoogleTest prints the parameter of a failing case through PrintTo. The scripts hold control
// bytes and very long lines, so they go through Printable first.
struct BadLine {
    std::string script;
    std::string error;
    friend void PrintTo(const BadLine& b, std::ostream* os) { *os << App::Printable(b.script); }
};

class BadLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadLines, StopTheRunWithTheLineNumberAndStatusTwo) {
    auto r = Execute("frames 1\n" + GetParam().script + "\nframes 9\n");
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "script line 2: " + GetParam().error + "\n");
    EXPECT_EQ(r.frames, 1);  // nothing after the bad line ran
}

// Values sit on both sides of the limits: a solve of 0 and of 600.5 seconds is refused, as are nan
// and inf, which common number parsers accept. The name of 60,003 characters is echoed as its
// first 60 and three dots. It must stay shorter than MAX_SCRIPT_LINE, or the error would be the
// one of the last case, which is one character over that limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadLines,
    ::testing::Values(BadLine{"jump 1 2", "unknown command 'jump'"}, BadLine{"tap 1", "usage: tap X Y"},
                      BadLine{"tap 1 x", "'x' is not a number"}, BadLine{"tap 1 nan", "'nan' is not a number"},
                      BadLine{"key f1", "unknown key 'f1' (back, left, right, space, a letter or ctrl+letter)"},
                      BadLine{"wait -1", "'-1' is not a number of seconds from 0 to 86400"},
                      BadLine{"click menu", "control 'menu' is not shown"},
                      BadLine{"tapcard 52", "'52' is not a card code 0-51"},
                      BadLine{"tapcard 3", "card 3 has no visible part"},
                      BadLine{"drag 0 0 1 1 0", "'0' is not a frame count from 1 to 100000"},
                      BadLine{"screenshot bad.png", "cannot write 'bad.png': disk full"},
                      BadLine{"screenshot   # no name", "usage: screenshot FILE"}, BadLine{"state now", "usage: state"},
                      BadLine{"solve 1 2", "usage: solve [SECONDS]"},
                      BadLine{"solve 0", "'0' is not a number of seconds above 0 and at most 600"},
                      BadLine{"solve -1", "'-1' is not a number of seconds above 0 and at most 600"},
                      BadLine{"solve 600.5", "'600.5' is not a number of seconds above 0 and at most 600"},
                      BadLine{"solve soon", "'soon' is not a number of seconds above 0 and at most 600"},
                      BadLine{"solve inf", "'inf' is not a number of seconds above 0 and at most 600"},
                      BadLine{"tap 1 \x1b[2J", "'\\x1B[2J' is not a number"},
                      BadLine{"key \xff", "unknown key '\\xFF' (back, left, right, space, a letter or ctrl+letter)"},
                      BadLine{"fly" + std::string(60'000, 'y'), "unknown command 'fly" + std::string(57, 'y') + "...'"},
                      BadLine{std::string(App::MAX_SCRIPT_LINE + 1, ' '), "line too long"}));

// The padding is part of a comment and brings the line to exactly the limit. With the bad line one
// character longer this pins the limit from both sides.
TEST(ScriptDriverTest, ALineOfTheLimitIsRead) {
    std::string line = "frames 2 #";
    line.resize(App::MAX_SCRIPT_LINE, 'c');
    auto r = Execute(line + "\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.frames, 2);
}

// Spaces inside the name stay, while those before it and before the comment sign are cut off.
TEST(ScriptDriverTest, AScreenshotNameIsTheRestOfTheLine) {
    auto r = Execute("screenshot   my table shot.png   # the deal\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.calls, (Calls{"shot my table shot.png"}));
}

// Output that is lost must not pass for a good run, so the driver stops with status 2 before the
// five frames.
TEST(ScriptDriverTest, AStateLineThatCannotBeWrittenStopsTheRun) {
    RecordingHost host;
    std::ostream out(nullptr);  // every write fails, as on a full disk
    std::ostringstream err;
    std::istringstream in("state\nframes 5\n");
    EXPECT_EQ(App::ScriptDriver(host, out, err).Run(in), 2);
    EXPECT_EQ(err.str(), "script line 1: cannot write the state line (is standard output full or closed?)\n");
    EXPECT_EQ(host.frames, 0);
}

// A stream without end, counting what was taken from it: a device like /dev/zero.
struct EndlessBuffer : std::streambuf {
    // The buffer hands out one character per refill, so this equals the number of characters asked
    // for.
    size_t taken = 0;
    char c = 'z';
    int_type underflow() override {
        ++taken;
        // The readable area is the single member c. Once it is consumed the stream has to call
        // underflow again, which keeps the count exact.
        setg(&c, &c, &c + 1);
        return traits_type::to_int_type(c);
    }
};

TEST(ScriptDriverTest, AnEndlessLineStopsAtTheLimitWithoutReadingOn) {
    EndlessBuffer endless;
    std::istream in(&endless);
    RecordingHost host;
    std::ostringstream out, err;
    EXPECT_EQ(App::ScriptDriver(host, out, err).Run(in), 2);
    EXPECT_EQ(err.str(), "script line 1: line too long\n");
    // One character beyond the limit may be taken, as that is what shows the line is too long. A
    // driver that read the whole line before measuring it would never return here.
    EXPECT_LE(endless.taken, App::MAX_SCRIPT_LINE + 1);
}

// A stream that fails after its first line, like a disk that stops answering.
struct FailingBuffer : std::streambuf {
    std::string first = "frames 1\n";
    bool given = false;
    int_type underflow() override {
        // The stream's reading functions catch an exception thrown here and set badbit, not
        // eofbit; that difference is what the driver has to notice.
        if (given) throw std::ios_base::failure("read error");
        given = true;
        setg(first.data(), first.data(), first.data() + first.size());
        return traits_type::to_int_type(first[0]);
    }
};

TEST(ScriptDriverTest, AReadErrorIsNotTakenForTheEnd) {
    FailingBuffer failing;
    std::istream in(&failing);
    RecordingHost host;
    std::ostringstream out, err;
    EXPECT_EQ(App::ScriptDriver(host, out, err).Run(in), 2);
    EXPECT_EQ(err.str(), "script line 2: the script cannot be read\n");
    EXPECT_EQ(host.frames, 1);
}

// Gives each test a folder for script files and removes it afterwards. The result type is written
// ::Run because testing::Test has a member named Run that would hide it.
struct ScriptSourceTest : ::testing::Test {
    // The process id keeps test programs running at the same time out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("solitaire-source-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    ::Run RunSource(const std::string& source) {
        // Like Execute, but the driver opens the named source itself, so errors in opening are
        // covered too.
        RecordingHost host;
        std::ostringstream out, err;
        const int status = App::ScriptDriver(host, out, err).RunSource(source);
        return {status, out.str(), err.str(), host.calls, host.frames};
    }
};

TEST_F(ScriptSourceTest, AFileRunsToTheEnd) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // driver opens it.
    std::ofstream(dir / "s.txt") << "frames 3\nframes 4";  // the last line needs no newline
    auto r = RunSource((dir / "s.txt").string());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.frames, 7);
}

TEST_F(ScriptSourceTest, FoldersDevicesAndMissingFilesAreRefusedInOneLine) {
    const struct {
        std::string source;
        std::string reason;
    } cases[] = {{dir.string(), "it is a folder, not a file"},
                 {"/dev/zero", "it is a device, not a file (- reads standard input)"},
                 {(dir / "missing").string(), "No such file or directory"}};
    for (const auto& c : cases) {
        // The reason is asked for directly and then looked for in the driver's message, so the two
        // cannot drift apart. /dev/zero has to be refused up front, as it has no end.
        EXPECT_EQ(App::ScriptSourceProblem(c.source), c.reason) << c.source;
        auto r = RunSource(c.source);
        EXPECT_EQ(r.status, 2) << c.source;
        EXPECT_EQ(r.err, "script " + c.source + ": cannot open it: " + c.reason + "\n");
        EXPECT_EQ(r.frames, 0);
    }
}

}  // namespace
