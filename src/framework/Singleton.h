// Base of scene components of which one instance is wanted for the whole run: the first one created
// publishes itself in `Instance` and survives scene changes; any later one destroys its whole object.
#pragma once

#include <type_traits>

#include "platform/Component.h"
#include "platform/GameObject.h"

template <class T>
class Singleton : public Platform::Component {
public:
    inline static T* Instance = nullptr;

    // A derived class that needs its own creation handler calls this one first.
    void Awake() override {
        static_assert(std::is_base_of_v<Singleton<T>, T>, "Singleton<T> is the base of T itself");
        T* mine = gameObject().template GetComponent<T>();
        if (!Instance) {
            Instance = mine;
            s_survivor = Instance;
            gameObject().DontDestroyOnLoad();
            InitInAwake();
            return;
        }
        if (Instance != mine) gameObject().Destroy();
    }

    // Runs once, on the surviving instance only.
    virtual void InitInAwake() {}

    // The game never frees its survivor; tests do, with their runtime, and must start clean. Compared
    // through the base so that nothing is cast to a T that is already gone.
    ~Singleton() override {
        if (s_survivor != this) return;
        Instance = nullptr;
        s_survivor = nullptr;
    }

private:
    inline static const Singleton* s_survivor = nullptr;
};
