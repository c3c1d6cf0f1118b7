// Wait-and-resume routines as C++20 coroutines: `co_await WaitSeconds{0.7f};` inside a Routine body.
// A routine belongs to the component that started it and is destroyed with it (or when stopped).
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace Platform {

// What a suspended routine waits for; read by the scheduler.
struct RoutineWait {
    float seconds = 0;  // game time to wait; 0 means "the next frame"
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(m_handle); }
    bool Done() const { return !m_handle || m_handle.done(); }
    // Runs the body up to its next wait (or its end).
    void Resume() {
        if (!Done()) m_handle.resume();
    }
    const RoutineWait& Wait() const { return m_handle.promise().wait; }

private:
    void Reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

// co_await WaitSeconds{s}: resume once s seconds of game time have passed (never in the same frame).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {seconds}; }
    void await_resume() const noexcept {}
};

// co_await NextFrame{}: resume in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = {0}; }
    void await_resume() const noexcept {}
};

}  // namespace Platform
