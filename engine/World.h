#pragma once
// The world: scenes and their objects, the lifecycle passes, routines, repeating calls and
// destruction. One frame's passes are driven by `Engine::Step` (see Time.h for the phases).
//
// Destruction rules:
// - Destroy(obj) marks the object and its subtree at once: no more updates, its routines stop,
//   but it stays readable and its handles stay alive until the destruction pass (phase 12).
// - Destroy(obj, seconds) marks it after that many scaled seconds.
// - The destruction pass runs, per request, the OnDisable hooks, then the OnDestroy hooks
//   (pre-order), then detaches and deletes; handles then read empty. Destroys requested during
//   that pass are done in it.
// - KeepAcrossScenes(root) moves a root to the persistent scene; on a child it only warns.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace engine {

class Component;

/// Objects, scenes and the lifecycle.
class World {
public:
    explicit World(TimeState& time);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running engine.
    static World& Current();

    // --- objects ---
    /// A new active empty object under `parent`, or at the root of the active scene.
    GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
    /// A new object outside every scene; no hooks run until it is attached.
    std::unique_ptr<GameObject> CreateDetached(std::string name);
    /// Places a detached tree under `parent` (or at the root of `scene`, else the active
    /// scene) and runs Awake/OnEnable for what is active.
    GameObject* Attach(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene = nullptr);

    /// Marks an object (with its subtree) for destruction at the end of the frame.
    void Destroy(GameObject* object);
    /// Marks it after `seconds` of scaled time.
    void Destroy(GameObject* object, float seconds);
    /// Marks a component for destruction at the end of the frame (not the transform).
    void Destroy(Component* component);
    /// Keeps a root object and its tree across scene loads.
    void KeepAcrossScenes(GameObject* root);

    // --- scenes ---
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* PersistentScene() const { return persistent_.get(); }
    /// Adds an empty loaded scene.
    Scene* AddScene(std::string name);
    /// Destroys every object of the scene now, with hooks, and removes it.
    void UnloadScene(Scene* scene);
    /// The loaded scenes in load order (the persistent one not included).
    std::vector<Scene*> LoadedScenes() const;
    /// Every root in search order: loaded scenes, then the persistent scene.
    std::vector<GameObject*> AllRoots() const;

    // --- lookups ---
    /// See GameObject::Find.
    GameObject* Find(std::string_view nameOrPath) const;
    /// The first T on an active object, in search order (roots in order, then pre-order).
    template <class T>
    T* FindFirst() const {
        for (GameObject* root : AllRoots())
            if (T* t = root->GetComponentInChildren<T>(false)) return t;
        return nullptr;
    }
    /// Every T on active objects, in search order.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> out;
        for (GameObject* root : AllRoots())
            for (T* t : root->GetComponentsInChildren<T>(false)) out.push_back(t);
        return out;
    }

    // --- routines and calls ---
    RoutineHandle StartRoutine(Component* owner, Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines(const Component* owner);
    CallHandle AddCall(Component* owner, double first, double period, bool repeat, std::function<void()> fn);
    void CancelAllCalls(const Component* owner);
    /// Number of routines still running (for tests).
    std::size_t RoutineCount() const;
    /// Number of started components the pass of one frame hook visits (for tests).
    std::size_t FramePassLength(FrameHook hook) const;

    // --- frame passes (called by the engine) ---
    void RunFirstFrames();
    void RunFixedUpdates();
    void RunUpdates();
    void RunCalls();
    void RunRoutines();
    void RunLateUpdates();
    void RunEndOfFrame();
    void RunDestruction();

    // --- application hooks ---
    void BroadcastApplicationPause(bool paused);
    void BroadcastApplicationQuit();
    void BroadcastLowMemory();
    /// Destroys every object of every scene, persistent ones too, with hooks.
    void DestroyAll();

    const TimeState& GetTime() const { return time_; }

    // --- lifecycle (called by GameObject and Component) ---
    void OnComponentAdded(Component* c);
    void OnActiveChanged(GameObject* object, bool nowActive);
    void OnEnabledChanged(Component* c);
    void OnComponentDeleted(Component* c);

private:
    struct CallRecord;
    struct DelayedDestroy {
        Handle<GameObject> object;
        double remaining;
    };

    void AwakeTree(GameObject* root);
    void Awaken(Component* c);
    void TryEnable(Component* c);
    void TryDisable(Component* c);
    void MarkTree(GameObject* object);
    void DisableTree(GameObject* object);
    void DestroyHooksTree(GameObject* object);
    void DeleteObjectNow(GameObject* object);
    void StopRoutinesOfTree(GameObject* object);
    void Resume(const std::shared_ptr<detail::RoutineState>& s);
    void CompactRoutines();
    void MergeRevivedStarts();
    void AddToPasses(Component* c);
    template <class Fn>
    void RunPass(int pass, Fn&& fn);

    TimeState& time_;
    std::unique_ptr<Scene> persistent_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;

    // One list per frame hook (fixed, update, late), of the started components whose type
    // overrides it, in order of Start; null where deleted.
    struct PassList {
        std::vector<Component*> items;
        bool dirty = false;
    };
    PassList passes_[3];
    // Components waiting for their Start, in the order they were queued. One that is not
    // enabled leaves the queue ("parked") and comes back at its place once it is.
    struct Waiting {
        Handle<Component> component;
        unsigned long long order = 0;
    };
    std::vector<Waiting> startQueue_;
    std::vector<Waiting> revivedStarts_;
    unsigned long long nextStartOrder_ = 0;
    std::vector<Handle<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
    std::vector<std::shared_ptr<CallRecord>> calls_;
};

}  // namespace engine
