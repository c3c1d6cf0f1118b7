// Base of every behaviour attached to a scene object. The world calls the handlers in the frame order
// written down in World.h; a component never calls them itself.
#pragma once

#include <cstdint>
#include <functional>
#include <list>

#include "platform/Routine.h"

namespace Platform {

class GameObject;
class World;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *m_object; }

    // Disabled components get no per-frame, touch or routine calls.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // Handlers, in the order the world runs them.
    virtual void Awake() {}  // creation: once, before any Start of the same batch
    virtual void Start() {}  // once, before the first Update
    virtual void Update() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Touches on a hit area of this component's object: press, then a drag every frame while the
    // finger stays down (also when it has not moved), then the release.
    virtual void OnMouseDown() {}
    virtual void OnMouseDrag() {}
    virtual void OnMouseUp() {}

    // Starts a routine: it runs at once up to its first wait. The returned id can stop it.
    using RoutineId = uint64_t;
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool HasRoutines() const { return !m_routines.empty(); }
    // Calls `fn` once after `delay` seconds of game time.
    RoutineId Invoke(std::function<void()> fn, float delay);
    // Calls `fn` after `delay`, then every `rate` seconds until stopped.
    RoutineId InvokeRepeating(std::function<void()> fn, float delay, float rate);

private:
    friend class GameObject;
    friend class World;

    struct Running {
        RoutineId id;
        Routine routine;
        double wakeTime;     // game time at which it may resume
        uint64_t wakeFrame;  // first frame in which it may resume
    };
    void Schedule(Running& r);
    // Resumes routines that are due; the list may grow or shrink while it runs.
    void ResumeDueRoutines();

    GameObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_destroyed = false;
    uint64_t m_order = 0;  // creation order, for stable sorting
    std::list<Running> m_routines;
};

}  // namespace Platform
