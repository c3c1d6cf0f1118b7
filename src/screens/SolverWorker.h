// One solver task at a time on a thread of its own, so that a search never holds up a frame. The task
// works only on what it was given; the main thread takes its answer in a later frame.
#pragma once

#include <exception>
#include <functional>
#include <future>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "platform/Log.h"

template <class Answer>
class SolverWorker {
public:
    // The task owns copies of everything it reads; it may look at `stop` between pieces of work.
    using Task = std::function<Answer(std::stop_token stop)>;

    SolverWorker() = default;
    SolverWorker(const SolverWorker&) = delete;
    SolverWorker& operator=(const SolverWorker&) = delete;
    // Nothing may run on into the objects of a game that is gone.
    ~SolverWorker() { Cancel(); }

    // Starts `task`, after stopping any task still running.
    void Start(Task task) {
        Cancel();
        std::promise<Answer> promise;
        m_Answer = promise.get_future();
        m_Thread = std::jthread([task = std::move(task), promise = std::move(promise)](std::stop_token stop) mutable {
            try {
                promise.set_value(task(stop));
            } catch (...) {
                promise.set_exception(std::current_exception());
            }
        });
    }

    // A task was started and its answer has not been taken.
    bool Pending() const { return m_Answer.valid(); }
    // The answer, waiting for the task to end; nothing when none was started or the task failed. The
    // caller picks the moment, so that a run in game time takes it at the same frame every time.
    std::optional<Answer> Wait() {
        if (!Pending()) return std::nullopt;
        std::optional<Answer> answer;
        try {
            answer = m_Answer.get();
        } catch (const std::exception& e) {
            // Out of memory for the search's table, most likely: the position stays unjudged.
            Platform::Log::Error("SolverWorker: the search failed: {}", e.what());
        }
        m_Answer = {};
        m_Thread.join();
        return answer;
    }

    // Asks a running task to stop, waits for its thread and drops its answer.
    void Cancel() {
        m_Thread.request_stop();
        if (m_Thread.joinable()) m_Thread.join();
        m_Answer = {};
    }

private:
    std::jthread m_Thread;
    std::future<Answer> m_Answer;
};
