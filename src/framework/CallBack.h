// Callbacks that may hold several targets, called in the order in which they were added:
// `CallBack` takes no argument, `CallBackOf<T>` one argument of type T.
#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Log.h"

namespace BaseKestrel {

template <class... Args>
class BasicCallBack {
public:
    using Target = std::function<void(Args...)>;

    BasicCallBack() = default;
    // One target: lets a lambda stand wherever a callback is expected.
    template <class F>
        requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, BasicCallBack>)
    BasicCallBack(F&& fn) {  // NOLINT(google-explicit-constructor): implicit on purpose
        Add(Target(std::forward<F>(fn)));
    }

    void Add(Target fn) {
        if (fn) m_targets.push_back(std::move(fn));
    }
    BasicCallBack& operator+=(Target fn) {
        Add(std::move(fn));
        return *this;
    }
    void Clear() { m_targets.clear(); }
    bool Empty() const { return m_targets.empty(); }
    explicit operator bool() const { return !Empty(); }
    size_t Size() const { return m_targets.size(); }

    // Calls every target in order. An empty callback is a caller's mistake: it is logged, not run.
    void operator()(Args... args) const {
        if (Empty()) {
            Platform::Log::Error("CallBack: invoked with no target; check Empty() before calling");
            return;
        }
        // The targets as they are now: one of them may add to, clear or even destroy this callback.
        const std::vector<Target> targets = m_targets;
        for (const Target& fn : targets) fn(args...);
    }

private:
    std::vector<Target> m_targets;
};

using CallBack = BasicCallBack<>;
template <class T>
using CallBackOf = BasicCallBack<T>;

}  // namespace BaseKestrel
