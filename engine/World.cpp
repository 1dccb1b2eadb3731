/*
 * Keeps the scene tree and runs its components' life cycle, per-frame hooks, timed calls and
 * coroutines. An attached tree gets its active flags, then Awake and OnEnable; enabling queues a
 * component, and in a later frame RunFirstFrames calls Start and puts it in the lists the update
 * passes walk. Destroy only marks and queues; RunDestruction or UnloadScene runs the last hooks
 * and deletes. Hooks can call back into the world, so state is set before a hook runs, and many
 * loops go by index, by handle or over a copy.
 */
#include "engine/World.h"

#include <algorithm>
#include <exception>

#include "engine/TreeOrder.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"

namespace engine {

struct World::CallRecord {
    Handle<Component> owner;
    double due = 0;
    double period = 0;
    bool repeat = false;
    std::shared_ptr<bool> cancelled;
    std::function<void()> fn;
};

namespace {

std::string ExceptionText(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Runs one hook; an exception is logged with the hook, the component's type and its object, and
// the frame goes on. A template, so the passes call the hooks directly, without a std::function.
template <class Fn>
void CallHook(Component* c, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Exception(std::string(hook) + " of " + c->GetType().shortName + " on '" +
                       (c->GetGameObject() ? c->GetGameObject()->GetName() : std::string()) + "': " + e.what());
    } catch (...) {
        Log::Exception(std::string(hook) + " of " + c->GetType().shortName + ": unknown exception");
    }
}

}  // namespace

// The persistent scene is kept outside scenes_, so LoadedScenes leaves it out, and AddScene and
// UnloadScene never make it the active one.
World::World(TimeState& time) : time_(time), persistent_(std::make_unique<Scene>("DontDestroyOnLoad", true)) {}

// Done in the body, while all members still exist: the OnDestroy hooks and component deletions it
// sets off use the lists.
World::~World() { DestroyAll(); }

World& World::Current() { return Engine::Current()->GetWorld(); }

// --- objects ---

GameObject* World::CreateObject(std::string name, GameObject* parent) {
    return Attach(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<GameObject> World::CreateDetached(std::string name) {
    std::unique_ptr<GameObject> obj(new GameObject(this, std::move(name)));
    return obj;
}

GameObject* World::Attach(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene) {
    GameObject* obj = tree.get();
    // A new place in the tree is a new world placement: kept world versions must not outlive it.
    obj->GetTransform()->NoteChange();
    // A parent takes precedence over `scene`. Only roots carry a scene pointer; a child has a null
    // one, and its place is known through parent_.
    if (parent) {
        obj->parent_ = parent;
        obj->scene_ = nullptr;
        NoteTreeChange();
        parent->children_.push_back(std::move(tree));
    } else {
        if (!scene) scene = activeScene_;
        if (!scene) {
            // No scene loaded yet: objects made before the first scene join a default one.
            scene = AddScene("Untitled");
        }
        obj->parent_ = nullptr;
        obj->scene_ = scene;
        NoteTreeChange();
        scene->roots_.push_back(std::move(tree));
    }
    const bool parentActive = parent ? parent->activeInHierarchy_ : true;
    // Flags first, then hooks, so every hook sees the final state of the tree.
    const auto setFlags = [](auto& self, GameObject* o, bool up) -> void {
        o->activeInHierarchy_ = up && o->activeSelf_;
        for (auto& c : o->children_) self(self, c.get(), o->activeInHierarchy_);
    };
    setFlags(setFlags, obj, parentActive);
    // With an inactive parent all flags in the tree are now false and this returns at once; Awake
    // then waits for OnActiveChanged.
    AwakeTree(obj);
    return obj;
}

void World::AwakeTree(GameObject* o) {
    if (!o->activeInHierarchy_ || o->IsPendingDestroy()) return;
    // Snapshot: an Awake may add components or children, which run their own hooks.
    std::vector<Handle<Component>> comps;
    for (auto& c : o->components_) comps.emplace_back(c.get());
    for (auto& h : comps)
        if (Component* c = h.Get(); c && o->activeInHierarchy_) Awaken(c);
    // Taken after this object's own Awake calls, so children they added are walked too. Those that
    // already awoke are not awoken twice, as Awaken and TryEnable check their flags.
    std::vector<Handle<GameObject>> kids;
    for (auto& k : o->children_) kids.emplace_back(k.get());
    for (auto& h : kids)
        if (GameObject* k = h.Get()) AwakeTree(k);
}

void World::Awaken(Component* c) {
    if (c->IsPendingDestroy()) return;
    if (!c->awoken_) {
        c->awoken_ = true;
        CallHook(c, "Awake", [c] { c->Awake(); });
    }
    // Awake runs even for a component that is switched off; TryEnable then looks at the flags
    // afresh, because Awake may have changed them.
    TryEnable(c);
}

void World::TryEnable(Component* c) {
    // enabled_ is the setting, while enabledState_ tells whether OnEnable has been called without
    // a matching OnDisable. Testing both keeps the two hooks paired, however often this is called.
    if (c->enabledState_ || !c->enabled_ || !c->awoken_ || c->IsPendingDestroy()) return;
    if (!c->gameObject_ || !c->gameObject_->activeInHierarchy_) return;
    c->enabledState_ = true;
    // Enabled in frame 10, the component may start from frame 11 on. Disabling and enabling it
    // again while it waits sets this anew.
    c->eligibleFrame_ = time_.frameCount;
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        c->startOrder_ = nextStartOrder_++;
        startQueue_.push_back({Handle<Component>(c), c->startOrder_});
    } else if (!c->started_ && c->startParked_) {
        // The old startOrder_ is kept, so the component regains its former place. It goes to a
        // separate list because RunFirstFrames may be walking startQueue_ right now.
        c->startParked_ = false;
        revivedStarts_.push_back({Handle<Component>(c), c->startOrder_});
    }
    CallHook(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::TryDisable(Component* c) {
    if (!c->enabledState_) return;
    c->enabledState_ = false;
    CallHook(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::OnComponentAdded(Component* c) {
    if (c->gameObject_->activeInHierarchy_) Awaken(c);
}

void World::OnEnabledChanged(Component* c) {
    if (c->enabled_)
        TryEnable(c);
    else
        TryDisable(c);
}

void World::OnActiveChanged(GameObject* obj, bool nowActive) {
    // A root without a scene is a detached tree and counts as inactive, so activating it before
    // Attach runs no hooks.
    const bool parentActive = obj->parent_ ? obj->parent_->activeInHierarchy_ : (obj->scene_ != nullptr);
    if (nowActive) {
        if (!parentActive) return;
        const auto setFlags = [](auto& self, GameObject* o) -> void {
            o->activeInHierarchy_ = true;
            for (auto& c : o->children_)
                if (c->activeSelf_) self(self, c.get());
        };
        setFlags(setFlags, obj);
        AwakeTree(obj);
    } else {
        if (!obj->activeInHierarchy_) return;
        std::vector<GameObject*> leaving;
        const auto collect = [&leaving](auto& self, GameObject* o) -> void {
            if (!o->activeInHierarchy_) return;
            leaving.push_back(o);
            for (auto& c : o->children_) self(self, c.get());
        };
        collect(collect, obj);
        for (GameObject* o : leaving) o->activeInHierarchy_ = false;
        for (GameObject* o : leaving) {
            for (auto& c : o->components_) {
                // Only routines end here. Calls from AddCall keep coming, since RunCalls looks at
                // the owner's destruction and not at its activity.
                StopAllRoutines(c.get());
                TryDisable(c.get());
            }
        }
    }
}

void World::Destroy(GameObject* object) {
    if (!object || object->IsPendingDestroy()) return;
    // The whole tree reads as pending at once, though it is deleted only later. A child may be
    // queued separately as well: if the parent goes first, the child's handle reads null and is
    // skipped.
    MarkTree(object);
    destroyQueue_.emplace_back(object);
}

void World::Destroy(GameObject* object, float seconds) {
    if (!object) return;
    if (seconds <= 0) {
        Destroy(object);
        return;
    }
    // Until the time is up the object isn't marked and works as usual. The wait is counted in
    // deltaTime: 1 second at 0.25 a frame takes four RunDestruction passes.
    delayedDestroys_.push_back({Handle<GameObject>(object), static_cast<double>(seconds)});
}

void World::Destroy(Component* component) {
    if (!component || component->IsPendingDestroy()) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("Destroying the transform component is not allowed; destroy the object instead.");
        return;
    }
    // OnDisable and OnDestroy wait for RunDestruction, but from here on the passes skip the
    // component, and its routines and calls stop.
    component->Life()->pendingDestroy = true;
    NoteComponentChange();
    StopAllRoutines(component);
    CancelAllCalls(component);
    destroyQueue_.emplace_back(component);
}

void World::MarkTree(GameObject* o) {
    // Marks parents before children without running hooks. A routine that destroys its own object
    // is still running, so StopAllRoutines only asks it to stop and its frame survives until
    // Resume gets control back.
    o->Life()->pendingDestroy = true;
    NoteComponentChange();
    for (auto& c : o->components_) {
        c->Life()->pendingDestroy = true;
        StopAllRoutines(c.get());
        CancelAllCalls(c.get());
    }
    for (auto& k : o->children_) MarkTree(k.get());
}

void World::KeepAcrossScenes(GameObject* root) {
    if (!root) return;
    if (root->parent_) {
        Log::Warning("KeepAcrossScenes only works for root objects: '" + root->GetName() + "' has a parent.");
        return;
    }
    Scene* from = root->scene_;
    if (!from || from == persistent_.get()) return;
    auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [root](auto& r) { return r.get() == root; });
    if (it == from->roots_.end()) return;
    NoteTreeChange();
    // Moves ownership only: no active flags change and no hooks run. The erase then removes the
    // empty pointer left behind.
    persistent_->roots_.push_back(std::move(*it));
    from->roots_.erase(it);
    root->scene_ = persistent_.get();
}

// --- scenes ---

Scene* World::AddScene(std::string name) {
    NoteTreeChange();
    scenes_.push_back(std::make_unique<Scene>(std::move(name)));
    Scene* s = scenes_.back().get();
    if (!activeScene_) activeScene_ = s;
    return s;
}

void World::UnloadScene(Scene* scene) {
    if (!scene) return;
    // Roots are taken one by one: a hook may add or destroy roots while the scene unloads.
    while (!scene->roots_.empty()) {
        // Each round must shorten roots_, which holds because a root's scene_ names the scene that
        // lists it and DeleteObjectNow removes it there. Entries for it in destroyQueue_ read null
        // afterwards.
        GameObject* root = scene->roots_.front().get();
        if (!root->IsPendingDestroy()) MarkTree(root);
        DisableTree(root);
        DestroyHooksTree(root);
        DeleteObjectNow(root);
    }
    if (scene == persistent_.get()) return;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [scene](auto& s) { return s.get() == scene; });
    NoteTreeChange();
    if (it != scenes_.end()) scenes_.erase(it);
    if (activeScene_ == scene) activeScene_ = scenes_.empty() ? nullptr : scenes_.front().get();
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    return out;
}

std::vector<GameObject*> World::AllRoots() const {
    std::vector<GameObject*> out;
    for (auto& s : scenes_)
        for (auto& r : s->roots_) out.push_back(r.get());
    for (auto& r : persistent_->roots_) out.push_back(r.get());
    return out;
}

GameObject* World::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const bool anchored = path.front() == '/';
    if (anchored) path.remove_prefix(1);
    // For "/A/B/C" `first` is "A" and `rest` is "B/C"; for plain "A" there is no slash, so `first`
    // is the whole path and `rest` is empty.
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);

    const auto visit = [&](auto& self, GameObject* o, bool recurse) -> GameObject* {
        // An inactive object hides its whole subtree. A name match whose remainder isn't found
        // doesn't end the search: a relative path goes on to the children, so a deeper object of
        // the same name can still match.
        if (!o->activeInHierarchy_) return nullptr;
        if (o->GetName() == first) {
            if (rest.empty()) return o;
            GameObject* hit = o->FindChild(rest);
            if (hit && hit->activeInHierarchy_) return hit;
        }
        if (!recurse) return nullptr;
        for (auto& k : o->children_)
            if (GameObject* hit = self(self, k.get(), true)) return hit;
        return nullptr;
    };
    for (auto& s : scenes_)
        for (auto& r : s->roots_)
            if (GameObject* hit = visit(visit, r.get(), !anchored)) return hit;
    for (auto& r : persistent_->roots_)
        if (GameObject* hit = visit(visit, r.get(), !anchored)) return hit;
    return nullptr;
}

// --- passes ---

void World::MergeRevivedStarts() {
    // Back to the place each had in the queue, so the start order is as if it had waited there.
    const auto byOrder = [](const Waiting& a, const Waiting& b) { return a.order < b.order; };
    // startQueue_ is already sorted, as orders are handed out rising and appended, so two sorted
    // runs are merged: 2, 5 with 3, 7 gives 2, 3, 5, 7.
    std::sort(revivedStarts_.begin(), revivedStarts_.end(), byOrder);
    const auto middle = static_cast<std::ptrdiff_t>(startQueue_.size());
    startQueue_.insert(startQueue_.end(), std::make_move_iterator(revivedStarts_.begin()),
                       std::make_move_iterator(revivedStarts_.end()));
    revivedStarts_.clear();
    std::inplace_merge(startQueue_.begin(), startQueue_.begin() + middle, startQueue_.end(), byOrder);
}

void World::AddToPasses(Component* c) {
    const unsigned hooks = c->LsFrameHooks();
    for (int p = 0; p < 3; ++p) {
        // Bit p of the mask selects pass p: a mask of 6 puts the component in lists 1 and 2,
        // Update and LateUpdate. Its slot is remembered so that OnComponentDeleted can clear it
        // without a search.
        if ((hooks & (1u << p)) == 0) continue;
        auto& items = passes_[p].items;
        c->passSlot_[p] = static_cast<long long>(items.size());
        items.push_back(c);
    }
}

void World::RunFirstFrames() {
    if (!revivedStarts_.empty()) MergeRevivedStarts();
    // In place: entries still waiting move up, in order; those queued by the pass's own Start
    // hooks are appended behind and wait too. A start queue that only shrinks allocates nothing.
    const std::size_t count = startQueue_.size();
    // Write position for waiting entries. With A waiting, B starting and C waiting, C moves from
    // slot 2 to slot 1, `kept` ends at 2 and the erase below removes slot 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count && i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].component.Get();
        if (!c || c->IsPendingDestroy() || c->started_) {
            if (c) c->startQueued_ = false;
            continue;
        }
        // startQueued_ stays true for a parked component, so TryEnable sends it back through
        // revivedStarts_ instead of giving it a new order.
        if (!c->enabledState_) {
            // Parked until TryEnable brings it back: a component that stays disabled costs no frame.
            c->startParked_ = true;
            continue;
        }
        if (c->eligibleFrame_ >= time_.frameCount) {
            if (kept != i) startQueue_[kept] = std::move(startQueue_[i]);
            ++kept;
            continue;
        }
        c->startQueued_ = false;
        c->started_ = true;
        AddToPasses(c);
        CallHook(c, "Start", [c] { c->Start(); });
    }
    // A hook may have emptied the queue (everything destroyed); what is left keeps its order.
    const std::size_t end = std::min(count, startQueue_.size());
    startQueue_.erase(startQueue_.begin() + static_cast<std::ptrdiff_t>(std::min(kept, end)),
                      startQueue_.begin() + static_cast<std::ptrdiff_t>(end));
}

template <class Fn>
void World::RunPass(int pass, Fn&& fn) {
    const auto& items = passes_[pass].items;
    const std::size_t n = items.size();
    // Entries appended during the pass wait a frame; deleted ones read null; a hook that
    // destroys everything empties the list.
    for (std::size_t i = 0; i < n && i < items.size(); ++i) {
        Component* c = items[i];
        if (!c || !c->enabledState_ || c->IsPendingDestroy()) continue;
        fn(c);
    }
}

void World::RunFixedUpdates() {
    RunPass(0, [](Component* c) { CallHook(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
}

void World::RunUpdates() {
    RunPass(1, [](Component* c) { CallHook(c, "Update", [c] { c->Update(); }); });
}

void World::RunLateUpdates() {
    RunPass(2, [](Component* c) { CallHook(c, "LateUpdate", [c] { c->LateUpdate(); }); });
}

void World::RunCalls() {
    // The calls due are those present when the pass begins; one added by a call waits. By index,
    // not over a copy: the list only grows during the pass, and this pass allocates nothing.
    const std::size_t count = calls_.size();
    for (std::size_t i = 0; i < count && i < calls_.size(); ++i) {
        const std::shared_ptr<CallRecord> call = calls_[i];
        if (*call->cancelled) continue;
        Component* owner = call->owner.Get();
        if (!owner || owner->IsPendingDestroy()) {
            *call->cancelled = true;
            continue;
        }
        if (time_.timeScale <= 0 || time_.time < call->due) continue;
        // Settled before fn runs, so a cancel from inside it sticks. The next time builds on
        // `due`, not on the current time: due 1.0, period 0.1 and time 1.35 gives one call now and
        // due 1.1, caught up at one call per pass.
        if (call->repeat)
            call->due += call->period;
        else
            *call->cancelled = true;
        CallHook(owner, "repeating call", call->fn);
    }
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return *c->cancelled; }), calls_.end());
}

CallHandle World::AddCall(Component* owner, double first, double period, bool repeat, std::function<void()> fn) {
    auto rec = std::make_shared<CallRecord>();
    rec->owner = Handle<Component>(owner);
    rec->due = time_.time + first;
    rec->period = period;
    // A period of zero would leave `due` where it is and fire in every pass, so such a call runs
    // once.
    rec->repeat = repeat && period > 0;
    rec->cancelled = std::make_shared<bool>(false);
    rec->fn = std::move(fn);
    if (repeat && period <= 0) Log::Warning("CallRepeating needs a period above zero; calling once.");
    calls_.push_back(rec);
    return CallHandle(rec->cancelled);
}

void World::CancelAllCalls(const Component* owner) {
    // Only flags are set; RunCalls erases the records after its loop, so this may be called from
    // inside a call.
    for (auto& c : calls_)
        if (c->owner.Get() == owner) *c->cancelled = true;
}

// --- routines ---

RoutineHandle World::StartRoutine(Component* owner, Routine routine) {
    // Release passes the coroutine frame to this function, so it must either be destroyed here or
    // handed to a RoutineState.
    auto h = routine.Release();
    if (!h) return {};
    if (!owner || owner->IsPendingDestroy() || !owner->gameObject_ || !owner->gameObject_->activeInHierarchy_) {
        Log::Error("Routine couldn't be started because the object '" +
                   (owner && owner->gameObject_ ? owner->gameObject_->GetName() : std::string()) + "' is inactive.");
        h.destroy();
        return {};
    }
    auto s = std::make_shared<detail::RoutineState>();
    s->coroutine = h;
    s->owner = Handle<Component>(owner);
    s->world = this;
    h.promise().state = s.get();
    // Listed before the first step, which runs at once inside Resume, so a stop issued by that
    // step finds the routine.
    routines_.push_back(s);
    Resume(s);
    return RoutineHandle(s);
}

void World::Resume(const std::shared_ptr<detail::RoutineState>& s) {
    s->wait = {};
    // While this is set the frame is executing and must not be destroyed; stop calls only set
    // stopRequested, which is acted on below.
    s->running = true;
    s->coroutine.resume();
    s->running = false;
    auto& promise = s->coroutine.promise();
    if (promise.error) {
        Component* owner = s->owner.Get();
        Log::Exception("Routine of " + (owner ? owner->GetType().shortName : std::string("?")) + " failed: " +
                       ExceptionText(promise.error));
        promise.error = nullptr;
        s->done = true;
    }
    if (s->coroutine.done()) s->done = true;
    if (s->stopRequested) s->done = true;
    if (s->done) s->DestroyFrame();
}

void World::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.State();
    if (!s || s->done) return;
    if (s->running) {
        s->stopRequested = true;
        return;
    }
    s->done = true;
    s->DestroyFrame();
}

void World::StopAllRoutines(const Component* owner) {
    for (auto& s : routines_) {
        if (s->done || s->owner.Get() != owner) continue;
        if (s->running) {
            s->stopRequested = true;
            continue;
        }
        // The entry stays in routines_ until CompactRoutines, so a pass under way keeps its
        // indices.
        s->done = true;
        s->DestroyFrame();
    }
}

std::size_t World::RoutineCount() const {
    std::size_t n = 0;
    for (auto& s : routines_) n += !s->done;
    return n;
}

std::size_t World::FramePassLength(FrameHook hook) const {
    // `hook` must be a single bit; a combination matches no pass and gives 0. Slots already nulled
    // by deletions aren't counted, disabled components are.
    for (int p = 0; p < 3; ++p)
        if (hook == (1u << p)) return static_cast<std::size_t>(std::count_if(
                                   passes_[p].items.begin(), passes_[p].items.end(), [](const Component* c) { return c; }));
    return 0;
}

void World::CompactRoutines() {
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->done && !s->running; }),
                    routines_.end());
}

void World::RunRoutines() {
    using detail::WaitKind;
    // Those running when the pass begins; by index, as in RunCalls.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        const std::shared_ptr<detail::RoutineState> s = routines_[i];
        if (s->done || s->running) continue;
        auto& w = s->wait;
        if (w.kind == WaitKind::EndOfFrame || w.kind == WaitKind::None) continue;
        // A wait recorded in frame 10 is first looked at in frame 11, so its time starts with that
        // frame's delta.
        if (w.frame >= time_.frameCount) continue;
        bool ready = false;
        switch (w.kind) {
            case WaitKind::NextFrame: ready = true; break;
            case WaitKind::Seconds:
                w.elapsed += time_.deltaTime;
                ready = time_.timeScale > 0 && w.elapsed >= w.target;
                break;
            case WaitKind::RealSeconds:
                w.elapsed += time_.unscaledDeltaTime;
                ready = w.elapsed >= w.target;
                break;
            case WaitKind::Until:
                try {
                    ready = !w.predicate || w.predicate();
                } catch (const std::exception& e) {
                    Log::Exception(std::string("Routine wait condition failed: ") + e.what());
                    s->done = true;
                    s->DestroyFrame();
                    continue;
                }
                break;
            case WaitKind::Routine: {
                // A routine that is gone counts as finished. If the awaited one stands earlier in
                // the list, the waiter goes on in the same pass, otherwise in the next.
                auto other = w.awaited.lock();
                ready = !other || other->done;
                break;
            }
            default: break;
        }
        if (ready) Resume(s);
    }
    CompactRoutines();
}

void World::RunEndOfFrame() {
    using detail::WaitKind;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        const std::shared_ptr<detail::RoutineState> s = routines_[i];
        if (s->done || s->running || s->wait.kind != WaitKind::EndOfFrame) continue;
        const auto& w = s->wait;
        // A wait with the current frame and inEndOfFramePass set is left for a later frame, so a
        // loop of such waits gets one turn a frame.
        if (w.frame < time_.frameCount || (w.frame == time_.frameCount && !w.inEndOfFramePass)) Resume(s);
    }
    CompactRoutines();
}

// --- destruction ---

void World::RunDestruction() {
    for (auto& d : delayedDestroys_) {
        if (!d.object.Alive()) continue;
        d.remaining -= time_.deltaTime;
        if (d.remaining <= 0) Destroy(d.object.Get());
    }
    delayedDestroys_.erase(std::remove_if(delayedDestroys_.begin(), delayedDestroys_.end(),
                                          [](auto& d) { return !d.object.Alive() || d.remaining <= 0; }),
                           delayedDestroys_.end());

    while (!destroyQueue_.empty()) {
        // The queue is moved out because hooks may destroy more; those entries fill destroyQueue_
        // again and the outer loop takes them in its next round.
        auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& h : queue) {
            Object* o = h.Get();
            if (!o) continue;
            if (auto* obj = dynamic_cast<GameObject*>(o)) {
                // All OnDisable hooks of the tree, then all OnDestroy hooks, then the deletion, so
                // none of them meets a half-deleted tree.
                DisableTree(obj);
                DestroyHooksTree(obj);
                DeleteObjectNow(obj);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                TryDisable(c);
                if (c->awoken_ && !c->destroyHooksRun_) {
                    c->destroyHooksRun_ = true;
                    CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
                }
                GameObject* owner = c->gameObject_;
                auto& v = owner->components_;
                auto it = std::find_if(v.begin(), v.end(), [c](auto& p) { return p.get() == c; });
                if (it != v.end()) {
                    std::unique_ptr<Component> dead = std::move(*it);
                    v.erase(it);
                    NoteComponentChange();
                    OnComponentDeleted(dead.get());
                }
            }
        }
    }

    for (int p = 0; p < 3; ++p) {
        PassList& list = passes_[p];
        if (!list.dirty) continue;
        list.items.erase(std::remove(list.items.begin(), list.items.end(), nullptr), list.items.end());
        // Removing nulled slots shifts the rest, so the slots are renumbered: A, null, C becomes
        // A, C, and C goes from 2 to 1.
        for (std::size_t i = 0; i < list.items.size(); ++i) list.items[i]->passSlot_[p] = static_cast<long long>(i);
        list.dirty = false;
    }
}

void World::DisableTree(GameObject* o) {
    for (auto& c : o->components_) TryDisable(c.get());
    // By index, since an OnDisable hook may append children; those are then reached too.
    for (std::size_t i = 0; i < o->children_.size(); ++i) DisableTree(o->children_[i].get());
}

void World::DestroyHooksTree(GameObject* o) {
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        if (c->awoken_ && !c->destroyHooksRun_) {
            c->destroyHooksRun_ = true;
            CallHook(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
    }
    for (std::size_t i = 0; i < o->children_.size(); ++i) DestroyHooksTree(o->children_[i].get());
}

void World::DeleteObjectNow(GameObject* o) {
    // The object leaves its list before it dies, at the end of this function, so code run by its
    // destruction no longer finds it in the tree.
    std::unique_ptr<GameObject> dead;
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& v) {
        auto it = std::find_if(v.begin(), v.end(), [o](auto& p) { return p.get() == o; });
        if (it == v.end()) return false;
        NoteTreeChange();
        dead = std::move(*it);
        v.erase(it);
        return true;
    };
    if (o->parent_)
        take(o->parent_->children_);
    else if (o->scene_)
        take(o->scene_->roots_);
    // `dead` deletes the subtree; components tell the world on their way out.
}

void World::OnComponentDeleted(Component* c) {
    for (int p = 0; p < 3; ++p) {
        PassList& list = passes_[p];
        const long long slot = c->passSlot_[p];
        if (slot < 0 || slot >= static_cast<long long>(list.items.size())) continue;
        if (list.items[static_cast<std::size_t>(slot)] != c) continue;
        // Nulled rather than erased, so a running pass keeps its indices and the other components'
        // slots stay right until RunDestruction compacts the list.
        list.items[static_cast<std::size_t>(slot)] = nullptr;
        list.dirty = true;
    }
    for (auto& s : routines_) {
        if (!s->done && s->owner.Get() == c) {
            if (s->running)
                s->stopRequested = true;
            else {
                s->done = true;
                s->DestroyFrame();
            }
        }
    }
}

// --- application hooks ---

void World::BroadcastApplicationPause(bool paused) {
    // AllRoots returns a copy, so hooks may add roots meanwhile. Awoken components are told
    // without a look at whether they are enabled.
    for (GameObject* root : AllRoots())
        for (Component* c : root->GetComponentsInChildren<Component>(false))
            if (c->awoken_) CallHook(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

void World::BroadcastApplicationQuit() {
    for (GameObject* root : AllRoots())
        for (Component* c : root->GetComponentsInChildren<Component>(false))
            if (c->awoken_) CallHook(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
}

void World::BroadcastLowMemory() {
    for (GameObject* root : AllRoots())
        for (Component* c : root->GetComponentsInChildren<Component>(false))
            if (c->awoken_) CallHook(c, "OnLowMemory", [c] { c->OnLowMemory(); });
}

// The persistent scene goes last, so its objects are still there for the hooks of the other
// scenes. A hook can trigger this in the middle of a pass, which is why the loops above test
// size() again on each turn.
void World::DestroyAll() {
    while (!scenes_.empty()) UnloadScene(scenes_.back().get());
    UnloadScene(persistent_.get());
    activeScene_ = nullptr;
    destroyQueue_.clear();
    delayedDestroys_.clear();
    calls_.clear();
    for (auto& s : routines_) {
        s->done = true;
        s->DestroyFrame();
    }
    routines_.clear();
    startQueue_.clear();
    revivedStarts_.clear();
    for (PassList& list : passes_) {
        list.items.clear();
        list.dirty = false;
    }
}

}  // namespace engine
