#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Runtime.h"

namespace Platform {

namespace {
Component::RoutineId g_nextRoutineId = 1;

// A delayed call is a routine of two steps: wait, then call.
Routine DelayedCall(std::function<void()> fn, float delay) {
    co_await WaitSeconds{delay};
    fn();
}

Routine RepeatedCall(std::function<void()> fn, float delay, float rate) {
    co_await WaitSeconds{delay};
    for (;;) {
        fn();
        co_await WaitSeconds{rate};
    }
}
}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    if (!m_awoken || !m_object->ActiveInHierarchy()) return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_destroyed && m_object && m_object->ActiveInHierarchy();
}

void Component::Schedule(Running& r) {
    const auto& clock = Runtime::Get().clock;
    r.wakeTime = clock.Now() + r.routine.Wait().seconds;
    r.wakeFrame = clock.FrameCount() + 1;
}

Component::RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return 0;
    const RoutineId id = g_nextRoutineId++;
    m_routines.push_back(Running{id, std::move(routine), 0, 0});
    // Run up to the first wait. Walk by id: the body may start or stop other routines.
    for (auto it = m_routines.begin(); it != m_routines.end(); ++it) {
        if (it->id != id) continue;
        it->routine.Resume();
        break;
    }
    for (auto it = m_routines.begin(); it != m_routines.end(); ++it) {
        if (it->id != id) continue;
        if (it->routine.Done() || it->wakeFrame == UINT64_MAX)
            m_routines.erase(it);
        else
            Schedule(*it);
        break;
    }
    return id;
}

void Component::StopRoutine(RoutineId id) {
    for (auto it = m_routines.begin(); it != m_routines.end(); ++it)
        if (it->id == id) {
            // Never destroy a coroutine frame from inside itself: mark it instead.
            it->wakeTime = -1;
            it->wakeFrame = UINT64_MAX;
            break;
        }
}

void Component::StopAllRoutines() {
    for (auto& r : m_routines) {
        r.wakeTime = -1;
        r.wakeFrame = UINT64_MAX;
    }
}

Component::RoutineId Component::Invoke(std::function<void()> fn, float delay) {
    return StartRoutine(DelayedCall(std::move(fn), delay));
}

Component::RoutineId Component::InvokeRepeating(std::function<void()> fn, float delay, float rate) {
    return StartRoutine(RepeatedCall(std::move(fn), delay, rate));
}

void Component::ResumeDueRoutines() {
    const auto& clock = Runtime::Get().clock;
    // std::list keeps iterators valid while a routine starts others (appended at the end, resumed
    // from their own next frame on).
    for (auto it = m_routines.begin(); it != m_routines.end();) {
        if (it->wakeFrame == UINT64_MAX) {
            it = m_routines.erase(it);
            continue;
        }
        if (it->wakeFrame <= clock.FrameCount() && it->wakeTime <= clock.Now() + 1e-9) {
            it->routine.Resume();
            if (it->wakeFrame == UINT64_MAX || it->routine.Done()) {
                it = m_routines.erase(it);
                continue;
            }
            Schedule(*it);
            if (!IsActiveAndEnabled()) break;
        }
        ++it;
    }
}

}  // namespace Platform
