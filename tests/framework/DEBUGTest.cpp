// Tests of the framework logger: line format, levels, the label echo, the switch and other threads.
#include "framework/DEBUG.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "platform/Runtime.h"

namespace {

using BaseKestrel::DEBUG;

// The fixture joins a runtime, a captured log file and a label, so a test can compare what DEBUG
// writes to the log with what it echoes on screen. DEBUG holds its label and its on/off switch
// statically, so both outlast a test unless they are reset. Tests call Init to attach the label,
// write through the static operations, then read the label directly and the log through Lines().
class DEBUGTest : public ::testing::Test {
protected:
    DEBUGTest() : label(rt.world.Create("debug").AddComponent<Platform::UiText>()) {}
    // This body runs before the members are destroyed, so the logger drops the label while the
    // runtime still owns it, and the next test starts switched on.
    ~DEBUGTest() override { DEBUG::Init(nullptr, true); }

    // Must stay declared before label, whose initializer creates an object in this runtime.
    Platform::Runtime rt;
    LogCapture log;
    Platform::UiText& label;
};

struct LevelCase {
    void (*write)();
    const char* level;
    const char* type;
    const char* line;
};

TEST_F(DEBUGTest, EveryOperationWritesItsLevelAndEchoesItsType) {
    const LevelCase cases[] = {
        {[] { DEBUG::Log("Ads", "loaded"); }, "info", "Log", "Ads:\tloaded"},
        {[] { DEBUG::Log("plain"); }, "info", "Log", "plain"},
        {[] { DEBUG::LogError("Ads", "failed"); }, "error", "LogError", "Ads:\tfailed"},
        {[] { DEBUG::LogError("bad"); }, "error", "LogError", "bad"},
        {[] { DEBUG::LogWarning("Ads", "slow"); }, "warning", "LogWarning", "Ads:\tslow"},
        {[] { DEBUG::LogWarning("careful"); }, "warning", "LogWarning", "careful"},
    };
    DEBUG::Init(&label, true);
    // Starting from existing text proves that the echo appends and does not replace. The first
    // case then adds "\n\nLog\nAds:\tloaded".
    std::string expected = label.text = "start";
    for (const LevelCase& c : cases) {
        c.write();
        expected += std::string("\n\n") + c.type + "\n" + c.line;
    }
    EXPECT_EQ(label.text, expected);
    const std::vector<LogLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].level, cases[i].level);
        EXPECT_EQ(lines[i].text, cases[i].line);
    }
}

TEST_F(DEBUGTest, WithoutALabelOnlyTheLogIsWritten) {
    DEBUG::Log("Firebase", "ready");
    // Init was not called with the fixture's label, so these two calls have no label to change and
    // must return quietly.
    DEBUG::AppendTextDebug("ignored", "Log");
    DEBUG::ClearLog();
    const std::vector<LogLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Firebase:\tready");
    EXPECT_TRUE(label.text.empty());
}

TEST_F(DEBUGTest, SwitchedOffNothingIsWrittenAndTheLabelKeepsItsText) {
    DEBUG::Init(&label, false);
    label.text = "kept";
    DEBUG::Log("t", "m");
    DEBUG::Log("m");
    DEBUG::LogError("t", "m");
    DEBUG::LogError("m");
    DEBUG::LogWarning("t", "m");
    DEBUG::LogWarning("m");
    DEBUG::LogException(std::runtime_error("boom"));
    DEBUG::AppendTextDebug("m", "Log");
    EXPECT_EQ(label.text, "kept");
    EXPECT_TRUE(log.Lines().empty());
    // Clearing works even while the switch is off; only writing is suppressed.
    DEBUG::ClearLog();
    EXPECT_EQ(label.text, "");
}

TEST_F(DEBUGTest, ExceptionGoesToTheErrorLogWithoutEcho) {
    DEBUG::Init(&label, true);
    DEBUG::LogException(std::runtime_error("disk full"));
    EXPECT_TRUE(label.text.empty());
    const std::vector<LogLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, "error");
    // Only the exception's message is required to appear, so text around it may change without
    // breaking the test.
    EXPECT_NE(lines[0].text.find("disk full"), std::string::npos);
}

TEST_F(DEBUGTest, EchoGrowsUntilCleared) {
    DEBUG::Init(&label, true);
    DEBUG::AppendTextDebug("one", "Log");
    DEBUG::AppendTextDebug("two", "LogError");
    EXPECT_EQ(label.text, "\n\nLog\none\n\nLogError\ntwo");
    DEBUG::ClearLog();
    EXPECT_EQ(label.text, "");
}

TEST_F(DEBUGTest, OtherThreadsWriteWholeLinesAndLeaveTheLabelAlone) {
    constexpr int THREADS = 4;
    constexpr int LINES = 50;
    DEBUG::Init(&label, true);
    std::vector<std::thread> workers;
    for (int t = 0; t < THREADS; ++t)
        workers.emplace_back([t] {
            // The worker number is captured by value because the loop changes t while the threads
            // run.
            for (int i = 0; i < LINES; ++i) DEBUG::LogError("Firebase", "worker " + std::to_string(t));
        });
    for (auto& w : workers) w.join();
    EXPECT_TRUE(label.text.empty());
    const std::vector<LogLine> lines = log.Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(THREADS * LINES));
    // Lines mixed by two threads would break this prefix or the count of 4 * 50 = 200.
    for (const LogLine& l : lines) EXPECT_EQ(l.text.rfind("Firebase:\tworker ", 0), 0u) << l.text;
}

// Uses no fixture because the checks must go on after the runtime is gone.
TEST(DEBUGLabelTest, LabelIsForgottenWithItsObject) {
    {
        Platform::Runtime rt;
        Platform::GameObject& o = rt.world.Create("debug");
        DEBUG::Init(&o.AddComponent<Platform::UiText>(), true);
        o.Destroy();
        // Destroy only marks the object; the label goes when the frame ends.
        rt.Frame(1 / 60.f);
        EXPECT_EQ(DEBUG::text, nullptr);
        // This label is left alive so that closing the scope covers the other path, where the
        // runtime itself takes the label away.
        DEBUG::Init(&rt.world.Create("again").AddComponent<Platform::UiText>(), true);
    }
    EXPECT_EQ(DEBUG::text, nullptr);  // gone with the runtime
    DEBUG::Log("after");              // writes to no freed label
    DEBUG::Init(nullptr, true);
}

}  // namespace
