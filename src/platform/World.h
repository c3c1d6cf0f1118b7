// The world runs one frame of the game in a fixed order:
//   1. the backend has turned window events into this frame's touches and keys (Input);
//   2. new components: creation handlers (all of them), then start handlers;
//   3. touch dispatch: UI first (panels that catch touches shield the table), then the front-most
//      enabled hit area under a new touch gets the press, a drag every frame while the finger stays
//      down, then the release;
//   4. per-frame handlers;
//   5. routines (delayed and repeated calls) that are due;
//   6. frame steps registered by higher layers (the tween library);
//   7. destroyed objects are removed, a pending scene load is carried out.
// Drawing (back to front by depth, then the UI) is asked for separately by the backend.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace Platform {

class Camera;
class UiButton;

class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // Creates an object under `parent` (or at the root). Its components are woken in the next
    // creation step; a scene builder creates everything before the first frame.
    GameObject& Create(std::string name, GameObject* parent = nullptr);
    // Makes a copy from a template: `build` fills a fresh object, which is woken at once (its creation
    // handlers run before Instantiate returns, its start handlers before its first frame).
    GameObject& Instantiate(const std::function<void(GameObject&)>& build, GameObject* parent,
                            std::string name);

    // Runs one frame of `dt` seconds of game time (steps 2 to 7 above).
    void Frame(float dt);
    // Runs the creation then start handlers of every component not yet woken (step 2).
    void WakeNewComponents();
    // Runs only the creation handlers of components not yet woken.
    void RunCreationHandlers();

    // Called for each object just before it is freed at the end of the frame in which it was destroyed,
    // so that systems holding links to objects (the tween library) can drop them.
    void AddDestroyListener(std::function<void(GameObject&)> fn) { m_destroyListeners.push_back(std::move(fn)); }

    // Step 6 hooks, run in the order added.
    void AddFrameStep(std::function<void(float dt)> step) { m_frameSteps.push_back(std::move(step)); }

    // Scene loading by number: the builder of a scene creates its objects. A load asked during a
    // frame happens at the end of that frame; objects not marked persistent are destroyed first.
    void RegisterScene(int index, std::function<void(World&)> builder);
    void LoadSceneAsync(int index);
    int CurrentScene() const { return m_currentScene; }
    bool SceneLoadPending() const { return m_pendingScene >= 0; }

    // Tells every component the app went to the background or came back.
    void SetPaused(bool paused);
    bool Paused() const { return m_paused; }

    Camera* MainCamera() const { return m_mainCamera; }
    void SetMainCamera(Camera* camera) { m_mainCamera = camera; }

    // All live objects in creation order (those queued for destruction included until the frame ends).
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return m_objects; }
    GameObject* Find(const std::string& name) const;
    uint64_t NextOrder() { return ++m_order; }

    // Calls `fn` for every live, enabled component of type T on an active object, in creation order.
    template <class T, class F>
    void ForEach(F&& fn) const {
        for (size_t i = 0; i < m_objects.size(); ++i) {
            GameObject& o = *m_objects[i];
            if (o.Destroyed() || !o.ActiveInHierarchy()) continue;
            for (auto& c : o.Components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && t->Enabled()) fn(*t);
        }
    }

    void DestroyAll();

private:
    friend class GameObject;
    void QueueWake(Component& c) { m_unwoken.push_back(&c); }
    void ForgetComponent(Component& c);
    void DispatchTouches();
    void RemoveDestroyed();
    void LoadPendingScene();

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Component*> m_unwoken;
    std::vector<Component*> m_unstarted;
    std::vector<std::function<void(float)>> m_frameSteps;
    std::vector<std::function<void(GameObject&)>> m_destroyListeners;
    std::vector<std::function<void(World&)>> m_scenes;
    GameObject* m_touchTarget = nullptr;   // the object that got the press of the current touch
    UiButton* m_pressedButton = nullptr;   // the button that got it
    Camera* m_mainCamera = nullptr;
    int m_currentScene = -1;
    int m_pendingScene = -1;
    bool m_paused = false;
    bool m_pendingRemoval = false;
    uint64_t m_order = 0;
};

}  // namespace Platform
