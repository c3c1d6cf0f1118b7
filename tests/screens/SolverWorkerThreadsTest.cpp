// The solver's worker thread: an answer waited for and taken once, a running task stopped and
// joined when the worker is started again or goes, and a failing task answered with nothing. Named for
// the ThreadSanitizer run of the code on other threads.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "screens/SolverWorker.h"

namespace {

// A task that holds on until the test lets it go or a stop is asked for, and says which ended it.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<bool> started{false};
    std::atomic<bool> stopped{false};

    SolverWorker<int>::Task Task(int answer) {
        return [this, answer](std::stop_token stop) {
            started = true;
            while (!open && !stop.stop_requested()) std::this_thread::yield();
            stopped = stop.stop_requested();
            return answer;
        };
    }
    void AwaitStart() const {
        while (!started) std::this_thread::yield();
    }
};

TEST(SolverWorkerThreadsTest, TheAnswerIsTakenOnlyOnceTheTaskHasEnded) {
    SolverWorker<int> worker;
    EXPECT_FALSE(worker.Pending());
    EXPECT_EQ(worker.Wait(), std::nullopt) << "nothing was asked";

    Gate gate;
    worker.Start(gate.Task(7));
    gate.AwaitStart();
    EXPECT_TRUE(worker.Pending());
    // Let go from another thread while this one waits.
    std::thread opener([&gate] { gate.open = true; });
    EXPECT_EQ(worker.Wait(), 7);
    opener.join();
    EXPECT_FALSE(gate.stopped);
    EXPECT_FALSE(worker.Pending()) << "an answer is taken once";
    EXPECT_EQ(worker.Wait(), std::nullopt);
}

TEST(SolverWorkerThreadsTest, AWorkerThatGoesStopsAndJoinsItsTask) {
    Gate gate;
    {
        SolverWorker<int> worker;
        worker.Start(gate.Task(1));
        gate.AwaitStart();
    }
    EXPECT_TRUE(gate.stopped) << "the task was told to stop and had ended when the worker went";
}

TEST(SolverWorkerThreadsTest, StartingAgainStopsTheTaskInProgressAndAnswersTheNewOne) {
    Gate first, second;
    SolverWorker<int> worker;
    worker.Start(first.Task(1));
    first.AwaitStart();
    second.open = true;
    worker.Start(second.Task(2));
    EXPECT_TRUE(first.stopped);
    EXPECT_EQ(worker.Wait(), 2);

    worker.Start(first.Task(3));
    worker.Cancel();
    EXPECT_FALSE(worker.Pending()) << "a cancelled answer is dropped";
    EXPECT_EQ(worker.Wait(), std::nullopt);
}

TEST(SolverWorkerThreadsTest, ATaskThatFailsAnswersNothing) {
    SolverWorker<int> worker;
    worker.Start([](std::stop_token) -> int { throw std::runtime_error("no memory for the table"); });
    EXPECT_EQ(worker.Wait(), std::nullopt);
    EXPECT_FALSE(worker.Pending());
}

TEST(SolverWorkerThreadsTest, ATaskOwnsWhatItReads) {
    SolverWorker<int> worker;
    {
        auto data = std::make_shared<std::vector<int>>(1000, 1);
        worker.Start([copy = *data](std::stop_token) {
            int sum = 0;
            for (int v : copy) sum += v;
            return sum;
        });
    }  // the caller's data is gone; the task's copy is not
    EXPECT_EQ(worker.Wait(), 1000);
}

}  // namespace
