// A scene object: a transform (position with depth, scale, parent and children), an active flag and
// the components attached to it. The world owns every object; parents and children are plain links.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace Platform {

class World;

class GameObject {
public:
    GameObject(World& world, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return m_name; }
    World& world() const { return m_world; }

    // --- transform ---
    Vec3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vec3 p) { m_localPosition = p; }
    Vec3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vec3 s) { m_localScale = s; }
    // Position in the world: the parents' positions and scales applied.
    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // The product of all scales up to the root.
    Vec3 LossyScale() const;

    GameObject* Parent() const { return m_parent; }
    // Re-parents; with `keepWorldPosition` the object stays where it is on screen.
    void SetParent(GameObject* parent, bool keepWorldPosition = false);
    const std::vector<GameObject*>& Children() const { return m_children; }
    GameObject* FindChild(const std::string& name) const;

    // --- activity ---
    bool ActiveSelf() const { return m_active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Objects that survive a scene change (and their children).
    void DontDestroyOnLoad() { m_persistent = true; }
    bool Persistent() const;

    // Queued: the object, its children and their components go at the end of the frame.
    void Destroy();
    bool Destroyed() const { return m_destroyed; }

    // --- components ---
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroyed) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : m_children)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

private:
    friend class World;
    void Attach(std::unique_ptr<Component> component);
    // Calls OnEnable/OnDisable on a subtree whose active-in-hierarchy state changed.
    void PropagateActive(bool nowActive);

    World& m_world;
    std::string m_name;
    Vec3 m_localPosition;
    Vec3 m_localScale{1, 1, 1};
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_active = true;
    bool m_persistent = false;
    bool m_destroyed = false;
    uint64_t m_order = 0;
};

}  // namespace Platform
