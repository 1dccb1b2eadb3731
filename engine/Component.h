#pragma once
// Components and their lifecycle hooks.
//
// Hook timing (the engine's contract; tested by the lifecycle recorder):
// 1. Awake runs once, when the component first sits on an object that is active in the
//    hierarchy: during Instantiate/AddComponent if it is, else at the object's first
//    activation. It runs even when the component is disabled.
// 2. OnEnable runs after Awake and on every change into "enabled and active in hierarchy";
//    OnDisable on every change out of it, destruction included.
// 3. Start runs once, before the first update, only while enabled and active, in the
//    first-frame pass of a frame AFTER the one in which the component became eligible. A
//    component destroyed in the frame it was made never starts.
// 4. FixedUpdate, Update and LateUpdate run while enabled and active, after Start.
// 5. OnDestroy runs at the actual destruction (end of frame), and only if Awake ran.
// Within an object hooks follow component order; across a subtree, pre-order. When a scene
// activates, every Awake and OnEnable runs before any Start.
// Rule: the update passes visit components in the order in which they got their Start, over a
// snapshot; a component disabled or destroyed earlier in the pass is skipped, one added during
// the pass waits a frame. A pass visits only the types that override its hook (LS_COMPONENT
// tells which); a subclass without LS_COMPONENT is visited by every pass.

#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeRegistry.h"

namespace engine {

class GameObject;
class Transform;
class World;
struct Collision;

/// The per-frame hooks, as bits: which of them a component type overrides.
enum FrameHook : unsigned {
    kFixedUpdateHook = 1u << 0,
    kUpdateHook = 1u << 1,
    kLateUpdateHook = 1u << 2,
    kEveryFrameHook = kFixedUpdateHook | kUpdateHook | kLateUpdateHook,
};

/// Base of every component.
class Component : public Object {
public:
    ~Component() override;

    /// Static type information of the base component.
    static const TypeInfo& StaticType();
    /// The dynamic type of this component.
    virtual const TypeInfo& GetType() const { return StaticType(); }

    /// The object this component sits on.
    GameObject* GetGameObject() const { return gameObject_; }
    /// The transform of that object.
    Transform* GetTransform() const;
    /// The object's tag.
    const std::string& GetTag() const;
    /// True when the object's tag equals `tag`.
    bool CompareTag(std::string_view tag) const;

    /// Own enabled flag.
    bool IsEnabled() const { return enabled_; }
    /// Enables or disables; runs OnEnable/OnDisable when the effective state changes.
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    /// True once Awake has begun (inside Awake too), so a component can ignore calls made
    /// before it was created.
    bool HasAwoken() const { return awoken_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    /// Starts a routine owned by this component: the body runs at once up to its first wait.
    /// On an inactive object it logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine (its frame is destroyed, destructors run).
    void StopRoutine(const RoutineHandle& handle);
    /// Stops every routine this component owns.
    void StopAllRoutines();
    /// Calls `fn` once after `delay` scaled seconds.
    CallHandle CallLater(float delay, std::function<void()> fn);
    /// Calls `fn` after `first` scaled seconds, then every `period`. Keeps running while the
    /// object is inactive; ends with the component.
    CallHandle CallRepeating(float first, float period, std::function<void()> fn);
    /// Cancels every repeating or later call this component owns.
    void CancelAllCalls();

protected:
    Component();

    /// See the hook timing above.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The application went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// The application is quitting.
    virtual void OnApplicationQuit() {}
    /// The system reports low memory.
    virtual void OnLowMemory() {}
    /// A rigidbody of this object touched another collider.
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}

private:
    friend class World;
    friend class GameObject;
    friend class PhysicsWorld;

    /// The frame hooks this component's type overrides (LS_COMPONENT defines it per type).
    virtual unsigned LsFrameHooks() const { return typeid(*this) == typeid(Component) ? 0u : kEveryFrameHook; }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledState_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyHooksRun_ = false;
    bool startParked_ = false;  // queued to start, but off the queue while not enabled
    unsigned long long startOrder_ = 0;  // place in the start queue, kept while parked
    long long eligibleFrame_ = 0;
    long long passSlot_[3] = {-1, -1, -1};  // index in each frame pass's list, -1 when not in it
};

namespace detail {
/// True when `Hook` (the type of `&T::Update` and the like) is not the base's empty hook.
template <class Hook>
inline constexpr bool OverridesFrameHook = !std::is_same_v<Hook, void (Component::*)()>;
}  // namespace detail

/// A component with scripted behaviour; the same hooks, named for readers of game code.
class Behaviour : public Component {
    LS_COMPONENT(Behaviour, Component)
};

}  // namespace engine
