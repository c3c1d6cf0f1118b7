/*
 * Implements the object tree: world transforms computed on demand from the parent links, and the
 * activity and destruction calls that run down through components and children. Nothing derived is
 * cached, so a moved or rescaled parent shows in its children at the next query. SetActive and
 * SetParent compare the hierarchy state before and after a change and send handlers down when it
 * flipped. Destroy runs the handlers at once but leaves the memory in place, flagging the world
 * that a removal is pending.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/World.h"

namespace Platform {

GameObject::GameObject(World& world, std::string name)
    : m_world(world), m_name(std::move(name)), m_order(world.NextOrder()) {}

GameObject::~GameObject() = default;

Vec3 GameObject::Position() const {
    if (!m_parent) return m_localPosition;
    const Vec3 origin = m_parent->Position();
    // Scales do not affect the object's own origin, just its children: a parent at x 10 with scale
    // 2 puts a child with local x 3 at 16.
    const Vec3 scale = m_parent->LossyScale();
    return {origin.x + m_localPosition.x * scale.x, origin.y + m_localPosition.y * scale.y,
            origin.z + m_localPosition.z * scale.z};
}

void GameObject::SetPosition(Vec3 world) {
    if (!m_parent) {
        m_localPosition = world;
        return;
    }
    const Vec3 origin = m_parent->Position();
    const Vec3 s = m_parent->LossyScale();
    // A zero scale has no inverse; that axis gets local 0 instead of an infinity.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    m_localPosition = {div(world.x - origin.x, s.x), div(world.y - origin.y, s.y), div(world.z - origin.z, s.z)};
}

Vec3 GameObject::LossyScale() const {
    if (!m_parent) return m_localScale;
    const Vec3 p = m_parent->LossyScale();
    return {p.x * m_localScale.x, p.y * m_localScale.y, p.z * m_localScale.z};
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == m_parent) return;
    for (auto* p = parent; p; p = p->m_parent)
        if (p == this) return;  // would make a cycle
    // Both values depend on the old parent chain, so they must be read before the links change.
    const Vec3 worldPos = Position();
    const bool wasActive = ActiveInHierarchy();
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    if (keepWorldPosition) SetPosition(worldPos);
    if (wasActive != ActiveInHierarchy()) PropagateActive(!wasActive);
}

GameObject* GameObject::FindChild(const std::string& name) const {
    for (auto* c : m_children)
        if (c->m_name == name && !c->m_destroyed) return c;
    return nullptr;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (!o->m_active) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (m_active == active) return;
    const bool was = ActiveInHierarchy();
    m_active = active;
    // Under an inactive ancestor the state is false before and after, so no handler runs.
    if (was != ActiveInHierarchy()) PropagateActive(!was);
}

void GameObject::PropagateActive(bool nowActive) {
    for (auto& c : m_components) {
        if (c->m_destroyed || !c->m_enabled) continue;
        if (!c->m_awoken) {
            // Awake has not run yet, so the component is queued for waking instead of getting
            // OnEnable.
            if (nowActive) m_world.QueueWake(*c);
            continue;
        }
        if (nowActive) {
            c->OnEnable();
        } else {
            c->StopAllRoutines();  // routines do not survive their object being switched off
            c->OnDisable();
        }
    }
    for (auto* child : m_children)
        if (child->m_active) child->PropagateActive(nowActive);
}

bool GameObject::Persistent() const {
    for (const GameObject* o = this; o; o = o->m_parent)
        if (o->m_persistent) return true;
    return false;
}

void GameObject::Destroy() {
    if (m_destroyed) return;
    // Set before the handlers run, so a Destroy call from inside one returns at once.
    m_destroyed = true;
    m_world.m_pendingRemoval = true;
    for (auto& c : m_components) {
        if (c->m_destroyed) continue;
        c->StopAllRoutines();
        // A component that never awoke gets neither OnDisable nor OnDestroy.
        if (c->m_awoken) {
            if (c->m_enabled && ActiveInHierarchy()) c->OnDisable();
            c->OnDestroy();
        }
        c->m_destroyed = true;
    }
    for (auto* child : m_children) child->Destroy();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    component->m_order = m_world.NextOrder();
    // Taken before the move, which leaves `component` null.
    Component& ref = *component;
    m_components.push_back(std::move(component));
    m_world.QueueWake(ref);
}

}  // namespace Platform
