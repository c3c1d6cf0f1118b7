// The running tweens of one world, advanced once a frame by the world's frame step. Tweener attaches
// one library to each Platform::Runtime; tests and benchmarks may also drive one directly.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/Time.h"
#include "tween/Tween.h"

namespace Tweening {

class TweenLibrary {
public:
    explicit TweenLibrary(const Platform::Clock& clock) : m_clock(clock) {}
    TweenLibrary(const TweenLibrary&) = delete;
    TweenLibrary& operator=(const TweenLibrary&) = delete;

    // Starts a tween at the clock's current time. The reference stays valid until the tween ends or is
    // dropped; set the tween up in the statement that starts it.
    Tween& Add(Platform::GameObject* target, const Tween::Property* property, Platform::Vec3 from,
               Platform::Vec3 to, float seconds);

    // Brings every tween to the clock's time, in start order; tweens that end set their exact end
    // value, then run their completion.
    void Step();
    void CancelAll();
    void Cancel(const Platform::GameObject& target);
    // Only the target's tweens of these properties, without their completions.
    void Cancel(const Platform::GameObject& target, std::initializer_list<const Tween::Property*> properties);
    void FinishAll();
    void Reset();
    // Drops the tweens of an object that is about to be freed, without their completions.
    void Forget(const Platform::GameObject& target) { Cancel(target); }

    bool IsTweening(const Platform::GameObject& target) const;
    size_t Count() const;

private:
    // Marks the list as being walked: dropped tweens are only marked, and removed when the last walk
    // ends, so that no tween is freed while its own action runs.
    class Walk {
    public:
        explicit Walk(TweenLibrary& library) : m_library(library) { ++m_library.m_walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() {
            if (--m_library.m_walks == 0) m_library.RemoveDropped();
        }

    private:
        TweenLibrary& m_library;
    };

    // Calls `step` on every live tween that was running when the walk began.
    template <class F>
    void WalkRunning(F&& step);
    static void Complete(Tween& tween);
    static bool TargetDestroyed(const Tween& tween);
    void RemoveDropped();

    const Platform::Clock& m_clock;
    std::vector<std::unique_ptr<Tween>> m_tweens;  // in start order; boxed so that references stay put
    uint64_t m_nextId = 1;
    int m_walks = 0;
};

}  // namespace Tweening
