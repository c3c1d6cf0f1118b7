// One running value animation: a target, a duration, an optional delay, an ease and the actions run
// on every update and at the end. Set up through its fluent setters in the statement that starts it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "tween/Ease.h"

namespace Tweening {

class Tween {
public:
    // How a tween reads and writes the value it animates on its target.
    struct Property {
        Platform::Vec3 (*read)(const Platform::GameObject&);
        void (*write)(Platform::GameObject&, Platform::Vec3);
    };

    // `property` null: a value tween (from `from`, reported through the update action) or, without a
    // target, a delayed call. `startTime` is the game time at which the tween was started.
    Tween(uint64_t id, Platform::GameObject* target, const Property* property, Platform::Vec3 from,
          Platform::Vec3 to, float seconds, double startTime);

    Tween& SetEase(Ease ease);
    Tween& SetOnComplete(std::function<void()> fn);
    // Called after every update with the current value (value tweens) or the eased fraction (others).
    Tween& SetOnUpdate(std::function<void(float)> fn);
    // Seconds of game time before the tween starts running and reads its start value.
    Tween& SetDelay(float seconds);

    uint64_t Id() const { return m_id; }
    Platform::GameObject* Target() const { return m_target; }

private:
    friend class TweenLibrary;

    // Brings the tween to game time `now`; returns true when it has reached (and set) its end value.
    bool Advance(double now);
    // Sets the exact end value and reports it to the update action.
    void ApplyEnd();
    void Apply(float eased);
    void Report(float eased);

    uint64_t m_id;
    Platform::GameObject* m_target;
    const Property* m_property;
    Platform::Vec3 m_from;
    Platform::Vec3 m_to;
    double m_duration;
    double m_startTime;
    double m_delay = 0;
    Ease m_ease = Ease::Linear;
    std::function<void()> m_onComplete;
    std::function<void(float)> m_onUpdate;
    bool m_running = false;  // the delay is over and the start value has been read
    bool m_alive = true;     // false once finished or cancelled; removed when no walk is under way
};

}  // namespace Tweening
