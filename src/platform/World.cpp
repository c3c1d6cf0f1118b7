/*
 * Owns the game objects and drives them through each frame: new components are woken and started,
 * touches are sent out, updates and then routines run, and the frame ends with removal and scene
 * loading. Handlers may create and destroy objects at nearly any point, so the wake lists are
 * taken over in batches, the object lists are walked by index, and destroyed objects stay
 * allocated until RemoveDestroyed. That function also clears the raw pointers kept here before the
 * objects they refer to are freed.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/HitArea.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UiButton.h"
#include "platform/UiPick.h"

namespace Platform {

World::World() = default;

// The members still exist while this body runs, so the destroy listeners can be called.
World::~World() { DestroyAll(); }

GameObject& World::Create(std::string name, GameObject* parent) {
    // Each object has its own allocation, so references to it stay valid when the list grows.
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *m_objects.back();
    if (parent) o.SetParent(parent);
    return o;
}

GameObject& World::Instantiate(const std::function<void(GameObject&)>& build, GameObject* parent,
                               std::string name) {
    GameObject& o = Create(std::move(name), parent);
    build(o);
    // Wakes everything that is waiting, not just the components of this object.
    RunCreationHandlers();
    return o;
}

void World::RunCreationHandlers() {
    // Creation handlers may add components; those are woken in the same pass.
    while (!m_unwoken.empty()) {
        // Awake may queue more components, which would invalidate an iteration over m_unwoken
        // itself.
        auto batch = std::move(m_unwoken);
        m_unwoken.clear();
        for (Component* c : batch) {
            // A component on an inactive object leaves the queue here unwoken and must be queued
            // again to wake later.
            if (c->m_destroyed || c->m_awoken || !c->m_object->ActiveInHierarchy()) continue;
            c->m_awoken = true;
            c->Awake();
            // Awake may have destroyed its own component.
            if (c->m_destroyed) continue;
            if (c->m_enabled && c->m_object->ActiveInHierarchy()) c->OnEnable();
            // Disabled components are listed too; they wait there until they can start.
            m_unstarted.push_back(c);
        }
    }
}

void World::WakeNewComponents() {
    // The limit stops start handlers that keep adding components from holding up the frame for
    // ever; what remains is taken up by the next call.
    for (int pass = 0; pass < 16 && (!m_unwoken.empty() || !m_unstarted.empty()); ++pass) {
        RunCreationHandlers();
        auto batch = std::move(m_unstarted);
        m_unstarted.clear();
        std::vector<Component*> waiting;
        for (Component* c : batch) {
            if (c->m_destroyed || c->m_started) continue;
            if (!c->IsActiveAndEnabled()) {
                waiting.push_back(c);  // starts once it is switched on
                continue;
            }
            c->m_started = true;
            c->Start();
        }
        // Appended rather than assigned, because a start handler that calls Instantiate has
        // already put new entries into the list.
        m_unstarted.insert(m_unstarted.end(), waiting.begin(), waiting.end());
        // Without this the passes would be spent on disabled components that cannot start yet.
        if (m_unwoken.empty()) break;
    }
}

void World::Frame(float dt) {
    WakeNewComponents();
    DispatchTouches();
    // Index loops: handlers may create objects (appended) or destroy them (removed after the frame).
    for (size_t i = 0; i < m_objects.size(); ++i) {
        GameObject& o = *m_objects[i];
        if (o.m_destroyed || !o.ActiveInHierarchy()) continue;
        for (size_t k = 0; k < o.m_components.size(); ++k) {
            Component& c = *o.m_components[k];
            // Components created during this loop have not started, so their first Update comes in
            // a later frame.
            if (c.m_started && c.IsActiveAndEnabled()) c.Update();
        }
    }
    // A separate walk, so that every update of the frame is done before the first routine resumes.
    for (size_t i = 0; i < m_objects.size(); ++i) {
        GameObject& o = *m_objects[i];
        if (o.m_destroyed || !o.ActiveInHierarchy()) continue;
        for (size_t k = 0; k < o.m_components.size(); ++k) {
            Component& c = *o.m_components[k];
            if (c.HasRoutines() && c.IsActiveAndEnabled()) c.ResumeDueRoutines();
        }
    }
    for (size_t i = 0; i < m_frameSteps.size(); ++i) m_frameSteps[i](dt);
    RemoveDestroyed();
    // Comes last because it destroys the old scene's objects, which no loop may still be walking.
    LoadPendingScene();
}

namespace {

// The front-most enabled hit area under a world point: the smallest depth, the later one on a tie.
GameObject* PickHitArea(const World& world, Vec3 point) {
    GameObject* best = nullptr;
    float bestDepth = 0;
    world.ForEach<HitArea>([&](HitArea& h) {
        if (!h.WorldRect().Contains({point.x, point.y})) return;
        const float depth = h.gameObject().Position().z;
        if (!best || depth <= bestDepth) {
            best = &h.gameObject();
            bestDepth = depth;
        }
    });
    return best;
}

template <class F>
void ToComponents(GameObject& o, F&& fn) {
    // The count is read again at each step, as a handler may add components to the object.
    for (size_t k = 0; k < o.Components().size(); ++k) {
        Component& c = *o.Components()[k];
        if (c.IsActiveAndEnabled()) fn(c);
    }
}

}  // namespace

void World::DispatchTouches() {
    const Input& in = Runtime::Get().input;
    const Vec2 at = in.TouchPosition();
    if (in.TouchPressedThisFrame()) {
        m_touchTarget = nullptr;
        m_pressedButton = nullptr;
        // Any UI hit ends the search, even one without a pressable button, so nothing in the world
        // behind it gets the press.
        if (UiElement* hit = PickUi(*this, at)) {
            if (UiButton* b = OwningButton(hit); b && b->Pressable()) {
                m_pressedButton = b;
                b->m_held = true;
            }
        } else if (m_mainCamera) {
            m_touchTarget = PickHitArea(*this, m_mainCamera->ScreenToWorld(at));
            if (m_touchTarget) ToComponents(*m_touchTarget, [](Component& c) { c.OnMouseDown(); });
        }
    } else if (in.TouchHeld() && m_touchTarget && !m_touchTarget->m_destroyed) {
        ToComponents(*m_touchTarget, [](Component& c) { c.OnMouseDrag(); });
    }
    // Not part of the chain above, so a touch pressed and released within one frame gets both its
    // press and its release.
    if (!in.TouchReleasedThisFrame()) return;
    if (m_touchTarget && !m_touchTarget->m_destroyed)
        ToComponents(*m_touchTarget, [](Component& c) { c.OnMouseUp(); });
    m_touchTarget = nullptr;
    if (UiButton* b = m_pressedButton) {
        // Cleared before the listeners run, so they find no press in progress.
        m_pressedButton = nullptr;
        b->m_held = false;
        // The touch must end over the same button while it is still pressable; sliding off it
        // cancels the click.
        if (!b->m_destroyed && b->Pressable() && OwningButton(PickUi(*this, at)) == b) b->Click();
    }
}

void World::RegisterScene(int index, std::function<void(World&)> builder) {
    if (index < 0) return;
    // Numbers skipped over hold empty functions, which LoadSceneAsync refuses.
    if (static_cast<size_t>(index) >= m_scenes.size()) m_scenes.resize(index + 1);
    m_scenes[index] = std::move(builder);
}

void World::LoadSceneAsync(int index) {
    if (index < 0 || static_cast<size_t>(index) >= m_scenes.size() || !m_scenes[index]) {
        Log::Error("World: no scene number {} is registered", index);
        return;
    }
    // A second request before the load is carried out replaces the first.
    m_pendingScene = index;
}

void World::LoadPendingScene() {
    if (m_pendingScene < 0) return;
    const int index = m_pendingScene;
    // Reset before the builder runs, so that a load the builder asks for is kept for the next
    // frame.
    m_pendingScene = -1;
    for (auto& o : m_objects)
        if (!o->m_parent && !o->Persistent()) o->Destroy();
    // The old objects are gone before the builder runs, so Find cannot return one of them.
    RemoveDestroyed();
    m_currentScene = index;
    m_scenes[index](*this);
    WakeNewComponents();
}

void World::SetPaused(bool paused) {
    if (m_paused == paused) return;
    m_paused = paused;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        GameObject& o = *m_objects[i];
        if (o.m_destroyed) continue;
        for (size_t k = 0; k < o.m_components.size(); ++k) {
            Component& c = *o.m_components[k];
            // Disabled components are told as well, but not those whose Awake has not run.
            if (c.m_awoken && !c.m_destroyed) c.OnApplicationPause(paused);
        }
    }
}

GameObject* World::Find(const std::string& name) const {
    // With duplicate names the one created first wins; inactive objects are found too.
    for (auto& o : m_objects)
        if (!o->m_destroyed && o->m_name == name) return o.get();
    return nullptr;
}

void World::RemoveDestroyed() {
    if (!m_pendingRemoval) return;
    m_pendingRemoval = false;
    auto gone = [](Component* c) { return c->m_destroyed; };
    // These lists hold plain pointers, so they are purged while the components can still be read.
    std::erase_if(m_unwoken, gone);
    std::erase_if(m_unstarted, gone);
    if (m_touchTarget && m_touchTarget->m_destroyed) m_touchTarget = nullptr;
    if (m_pressedButton && m_pressedButton->m_destroyed) m_pressedButton = nullptr;
    if (m_mainCamera && m_mainCamera->m_destroyed) m_mainCamera = nullptr;
    for (auto& o : m_objects) {
        if (!o->m_destroyed) continue;
        // By index: a listener may add listeners.
        for (size_t i = 0; i < m_destroyListeners.size(); ++i) m_destroyListeners[i](*o);
        // A parent that is going too needs no unlinking.
        if (o->m_parent && !o->m_parent->m_destroyed) std::erase(o->m_parent->m_children, o.get());
    }
    std::erase_if(m_objects, [](const std::unique_ptr<GameObject>& o) { return o->m_destroyed; });
}

void World::DestroyAll() {
    // Unlike a scene change, this takes persistent objects too.
    for (auto& o : m_objects)
        if (!o->m_parent) o->Destroy();
    RemoveDestroyed();
}

}  // namespace Platform
