/*
 * Plays an animator controller's states on a figure: once a frame a per-engine system steps the
 * enabled animators, and each moves its playheads, sends the events they passed, tests transitions
 * and writes the pose. Parameters set from outside steer the transitions and the choice of clip
 * variant. Event handlers may call back into the animator in the middle of a step, so a jump or
 * reset raises an epoch counter that the event loop compares. Part bindings are made at the first
 * pose and last until the controller changes.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Message.h"
#include "engine/TypeBuilder.h"

namespace engine {
namespace {

// A clip far shorter than the frame would otherwise send one event per loop without bound.
constexpr int kMaxLoopsPerStep = 16;

// The animators of one engine, stepped in phase 9 in the order they were enabled.
class AnimatorSystem {
public:
    void Add(Animator* a) { animators_.emplace_back(a); }
    void Remove(const Animator* a) {
        std::erase_if(animators_, [a](const Handle<Animator>& h) { return h.Get() == a; });
    }
    void Step(float dt) {
        // Snapshot: an event handler may enable or disable animators.
        const std::vector<Handle<Animator>> snapshot = animators_;
        for (const Handle<Animator>& h : snapshot) {
            Animator* a = h.Get();
            // Tested for each animator in turn, since a handler run by an earlier one may have
            // destroyed, disabled or emptied it.
            if (!a || a->IsPendingDestroy() || !a->IsActiveAndEnabled() || !a->GetController()) continue;
            a->Step(dt);
        }
    }

private:
    std::vector<Handle<Animator>> animators_;
};

AnimatorSystem* System() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetService<AnimatorSystem>() : nullptr;
}

std::string Describe(const Animator& a) {
    const GameObject* o = a.GetGameObject();
    return "Animator on '" + (o ? o->GetName() : std::string("?")) + "'";
}

}  // namespace

LS_ENGINE_MODULE(Animators) {
    auto system = std::make_shared<AnimatorSystem>();
    engine.AddService(system);
    engine.AddSystem(FramePhase::Animation,
                     [s = system.get(), &engine] { s->Step(engine.GetTime().deltaTime); });
}

LS_REGISTER_COMPONENT(Animator, "engine.Animator") {
    t.Field("controllerName", &Animator::controllerName);
}

void Animator::Awake() {
    if (!controller_ && !controllerName.empty()) SetController(std::string_view(controllerName));
}

// Enabling starts over: parameters return to their defaults and the default state plays from 0, so
// values set while disabled are lost.
void Animator::OnEnable() {
    Reset();
    if (AnimatorSystem* s = System()) s->Add(this);
}

void Animator::OnDisable() {
    if (AnimatorSystem* s = System()) s->Remove(this);
}

void Animator::SetController(const AnimatorController* controller) {
    // Has to come before Reset poses the figure again: the next binding reads the rest pose from
    // the transforms, so they must be back at rest by then. Setting the same controller again
    // keeps its bindings.
    if (controller != controller_) ReleaseParts();
    controller_ = controller;
    warnedNames_.clear();
    Reset();
}

// A failed load still stores the requested name and leaves the animator without a controller; the
// previous one is not kept.
bool Animator::SetController(std::string_view resourceName) {
    // Copied first: the view may point into controllerName itself.
    std::string name(resourceName);
    const AnimatorController* c = AnimatorController::Load(name);
    controllerName = std::move(name);
    SetController(c);
    return c != nullptr;
}

// values_ is rebuilt in the order of the controller's parameters, because both share one index. It
// has to be filled before ApplyPose, which may read it to choose a clip variant.
void Animator::Reset() {
    ++epoch_;
    inTransition_ = false;
    transitionElapsed_ = 0;
    transitionDuration_ = 0;
    next_ = Playhead{};
    values_.clear();
    if (!controller_) {
        current_ = Playhead{};
        return;
    }
    for (const AnimParameter& p : controller_->Parameters()) {
        Value v;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        v.b = p.defaultBool;
        values_.push_back(v);
    }
    current_ = Playhead{controller_->DefaultState(), 0};
    ApplyPose();
}

// Gives the index into values_, or -1 for an unknown name or another type; setters then do nothing
// and getters return zero or false. triggerAsBool lets GetBool read a pending trigger.
int Animator::Param(std::string_view name, AnimParamType type, bool triggerAsBool) const {
    if (!controller_) return -1;
    const int index = controller_->FindParameter(name);
    if (index >= 0) {
        const AnimParamType actual = controller_->Parameters()[static_cast<std::size_t>(index)].type;
        if (actual == type || (triggerAsBool && actual == AnimParamType::Trigger)) return index;
    }
    // One warning per name until a controller is set again, so a wrong name used every frame does
    // not flood the log.
    if (warnedNames_.insert(std::string(name)).second) {
        const char* kinds[] = {"float", "int", "bool", "trigger"};
        Log::Warning(Describe(*this) + ": controller '" + controller_->Name() + "' has no " +
                     kinds[static_cast<int>(type)] + " parameter '" + std::string(name) + "'");
    }
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (const int i = Param(name, AnimParamType::Float); i >= 0) values_[static_cast<std::size_t>(i)].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = Param(name, AnimParamType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (const int i = Param(name, AnimParamType::Int); i >= 0) values_[static_cast<std::size_t>(i)].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = Param(name, AnimParamType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].i : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (const int i = Param(name, AnimParamType::Bool); i >= 0) values_[static_cast<std::size_t>(i)].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = Param(name, AnimParamType::Bool, true);
    return i >= 0 && values_[static_cast<std::size_t>(i)].b;
}
// A trigger stays set until a transition that tests it is taken or it is reset. Transitions are
// not tested while one is running, so a trigger set meanwhile waits for its end.
void Animator::SetTrigger(std::string_view name) {
    if (const int i = Param(name, AnimParamType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (const int i = Param(name, AnimParamType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].b = false;
}

bool Animator::CheckLayer(int layer) const {
    if (layer == 0) return true;
    if (!warnedLayer_) {
        warnedLayer_ = true;
        Log::Warning(Describe(*this) + ": only layer 0 exists (asked for layer " + std::to_string(layer) + ")");
    }
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!CheckLayer(layer) || !controller_) return;
    const int state = controller_->FindState(stateName);
    if (state < 0) {
        Log::Warning(Describe(*this) + ": controller '" + controller_->Name() + "' has no state '" +
                     std::string(stateName) + "'");
        return;
    }
    DoPlay(state, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!CheckLayer(layer) || !controller_) return;
    const int state = controller_->FindStateByHash(stateHash);
    if (state < 0) {
        Log::Warning(Describe(*this) + ": controller '" + controller_->Name() + "' has no state with hash " +
                     std::to_string(stateHash));
        return;
    }
    DoPlay(state, normalizedTime);
}

// Cuts straight to the state, dropping a running transition but keeping the parameters and pending
// triggers. Playheads count seconds, so 0.5 in a state of 2 s starts at 1 s.
void Animator::DoPlay(int state, float normalizedTime) {
    ++epoch_;
    inTransition_ = false;
    next_ = Playhead{};
    if (!std::isfinite(normalizedTime)) normalizedTime = 0;
    current_ = Playhead{state, normalizedTime * controller_->States()[static_cast<std::size_t>(state)].length};
    ApplyPose();
}

// Normalized time is not wrapped: 5 s into a looping state of 2 s reads 2.5, two full loops and a
// half.
AnimStateInfo Animator::InfoOf(const Playhead& head) const {
    AnimStateInfo info;
    if (!controller_ || head.state < 0) return info;
    const AnimState& s = controller_->States()[static_cast<std::size_t>(head.state)];
    info.shortNameHash = s.hash;
    info.normalizedTime = head.time / s.length;
    info.length = s.length;
    info.loop = s.loop;
    return info;
}

AnimStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!CheckLayer(layer)) return {};
    return InfoOf(current_);
}

AnimStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!CheckLayer(layer) || !inTransition_) return {};
    return InfoOf(next_);
}

bool Animator::IsInTransition(int layer) const { return CheckLayer(layer) && controller_ && inTransition_; }

// Moves one playhead and collects the events in the half-open span [before, after), so an event on
// the boundary of two steps is sent once, by the later one. The time is not clamped at the end, so
// an event at 1 in a non-looping state goes out when the playhead passes it.
void Animator::Advance(Playhead& head, float dt, std::vector<PendingEvent>& out) const {
    const AnimState& s = controller_->States()[static_cast<std::size_t>(head.state)];
    const double before = static_cast<double>(head.time) / s.length;
    head.time += dt * s.speed;
    const double after = static_cast<double>(head.time) / s.length;
    if (!(after > before)) return;
    const std::size_t first = out.size();
    for (const AnimEvent& e : s.events) {
        const double t = e.time;
        if (!s.loop) {
            if (before <= t && t < after) out.push_back({t, e.name});
            continue;
        }
        // Floor, not ceil: one spare candidate is cheaper than missing an exact boundary.
        const double k0 = std::max(0.0, std::floor(before - t));
        // With before 2.9, after 3.2 and an event at 0.1, k0 is 2: 2.1 is too early, 3.1 is sent
        // and 4.1 ends the loop. The cap drops the later repeats of a step that spans more loops.
        for (int n = 0; n < kMaxLoopsPerStep; ++n) {
            const double at = k0 + n + t;
            if (at >= after) break;
            if (at >= before) out.push_back({at, e.name});
        }
    }
    // Sorts only what this call added: the times count loops of this playhead's own state and do
    // not compare with another's.
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                     [](const PendingEvent& a, const PendingEvent& b) { return a.at < b.at; });
}

// Needs the exit time, if given, and every condition; with neither it holds at once. As the time
// is unwrapped, an exit time of 0.75 stays met in later loops, and 2.5 waits for two and a half.
// Triggers are read here but not cleared.
bool Animator::Holds(const AnimTransition& t) const {
    if (t.exitTime && InfoOf(current_).normalizedTime < *t.exitTime) return false;
    for (const AnimCondition& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        bool ok = false;
        switch (c.op) {
            case AnimConditionOp::Trigger: ok = v.b; break;
            case AnimConditionOp::True: ok = v.b; break;
            case AnimConditionOp::False: ok = !v.b; break;
            case AnimConditionOp::Equal: ok = v.i == c.intValue; break;
            case AnimConditionOp::NotEqual: ok = v.i != c.intValue; break;
            case AnimConditionOp::Less:
            case AnimConditionOp::Greater: {
                const bool isInt =
                    controller_->Parameters()[static_cast<std::size_t>(c.parameter)].type == AnimParamType::Int;
                if (c.op == AnimConditionOp::Less)
                    ok = isInt ? v.i < c.intValue : v.f < c.floatValue;
                else
                    ok = isInt ? v.i > c.intValue : v.f > c.floatValue;
                break;
            }
        }
        if (!ok) return false;
    }
    return true;
}

// Transitions from any state come before the current state's own, and within each list the first
// that holds wins.
void Animator::EvaluateTransitions() {
    const AnimTransition* chosen = nullptr;
    for (const int i : controller_->AnyStateTransitions()) {
        const AnimTransition& t = controller_->Transitions()[static_cast<std::size_t>(i)];
        if (t.to == current_.state && !t.canSelf) continue;
        if (Holds(t)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const int i : controller_->TransitionsFrom(current_.state)) {
            const AnimTransition& t = controller_->Transitions()[static_cast<std::size_t>(i)];
            if (Holds(t)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return;
    // Only the chosen transition uses up its triggers; one turned down for another condition
    // leaves them pending.
    for (const AnimCondition& c : chosen->conditions)
        if (c.op == AnimConditionOp::Trigger) values_[static_cast<std::size_t>(c.parameter)].b = false;
    if (chosen->duration <= 0) {
        current_ = Playhead{chosen->to, 0};
        return;
    }
    next_ = Playhead{chosen->to, 0};
    inTransition_ = true;
    transitionElapsed_ = 0;
    transitionDuration_ = chosen->duration;
}

void Animator::Step(float dt) {
    // Written as a negation so that a NaN step is refused along with zero and negative ones.
    if (!controller_ || !(dt > 0) || current_.state < 0) return;
    StepStates(dt);
    if (controller_ && IsActiveAndEnabled()) ApplyPose();
}

// The first variant whose range holds the parameter wins, with both bounds exclusive: above 1 and
// below 5 takes 3 but neither 1 nor 5. An absent bound is open, and with no match the state's own
// clip is used.
int Animator::CurrentClip() const {
    if (!controller_ || current_.state < 0) return -1;
    const AnimState& s = controller_->States()[static_cast<std::size_t>(current_.state)];
    for (const AnimClipVariant& v : s.variants) {
        const Value& value = values_[static_cast<std::size_t>(v.parameter)];
        const bool isInt = controller_->Parameters()[static_cast<std::size_t>(v.parameter)].type == AnimParamType::Int;
        const float x = isInt ? static_cast<float>(value.i) : value.f;
        if ((!v.above || x > *v.above) && (!v.below || x < *v.below)) return v.clip;
    }
    return s.clip;
}

// Resolves the clips' track paths and records the rest pose, so it must run before a pose is
// written. Tracks on the same transform share one part; a path that finds nothing, or the
// animator's own transform, is skipped. The bindings point into the controller's tracks and are
// valid only while those live.
void Animator::BindParts() {
    partsBound_ = true;
    parts_.clear();
    clipTracks_.clear();
    const Transform* self = GetTransform();
    for (const AnimClip& clip : controller_->Clips()) {
        std::vector<BoundTrack>& bound = clipTracks_.emplace_back();
        for (const AnimTrack& track : clip.tracks) {
            Transform* target = self ? self->Find(track.path) : nullptr;
            if (!target || target == self) continue;
            int part = -1;
            for (std::size_t i = 0; i < parts_.size() && part < 0; ++i)
                if (parts_[i].transform.Get() == target) part = static_cast<int>(i);
            if (part < 0) {
                part = static_cast<int>(parts_.size());
                parts_.push_back({Handle<Transform>(target), target->GetLocalPosition(), target->GetLocalRotation()});
            }
            bound.push_back({part, &track});
        }
    }
}

void Animator::ReleaseParts() {
    // Back to the rest pose, so another controller finds the figure as it was built.
    for (const PosedPart& p : parts_) {
        if (Transform* t = p.transform.Get()) {
            t->SetLocalPosition(p.restPosition);
            t->SetLocalRotation(p.restRotation);
        }
    }
    parts_.clear();
    clipTracks_.clear();
    partsBound_ = false;
}

// Poses from current_ alone, so during a transition the outgoing state shows until next_ takes
// over. Parts start from their rest pose and the clip's tracks overwrite it, so a part the clip
// does not move returns to rest.
void Animator::ApplyPose() {
    if (!controller_ || controller_->Clips().empty() || !GetGameObject()) return;
    if (!partsBound_) BindParts();
    const int clip = CurrentClip();
    if (clip < 0) return;
    const AnimState& s = controller_->States()[static_cast<std::size_t>(current_.state)];
    float t = current_.time / s.length;
    // Looping wraps 2.25 to 0.25; a state that does not loop holds its end pose at 1.
    t = s.loop ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
    std::vector<Vec3>& positions = posePositions_;
    std::vector<Quat>& rotations = poseRotations_;
    positions.clear();
    rotations.clear();
    for (const PosedPart& p : parts_) {
        positions.push_back(p.restPosition);
        rotations.push_back(p.restRotation);
    }
    for (const BoundTrack& b : clipTracks_[static_cast<std::size_t>(clip)]) {
        const auto i = static_cast<std::size_t>(b.part);
        if (!b.track->position.empty()) positions[i] = SampleKeys(b.track->position, t);
        if (!b.track->rotation.empty()) rotations[i] = Quat::Euler(SampleKeys(b.track->rotation, t));
    }
    // Written only where it changed: every transform write counts as a move for the physics.
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        Transform* tr = parts_[i].transform.Get();
        if (!tr) continue;
        if (!(tr->GetLocalPosition() == positions[i])) tr->SetLocalPosition(positions[i]);
        if (!(tr->GetLocalRotation() == rotations[i])) tr->SetLocalRotation(rotations[i]);
    }
}

// The order matters: playheads move, events go out, then transitions are tested, so a parameter
// set by an event handler can start a transition in the same step.
void Animator::StepStates(float dt) {
    std::vector<PendingEvent> events;
    Advance(current_, dt, events);
    if (inTransition_) {
        Advance(next_, dt, events);
        transitionElapsed_ += dt;
        if (transitionElapsed_ >= transitionDuration_) {
            // The new state keeps the time it gathered: with steps of 0.1 s, a transition of 0.25
            // s ends on the third, and at speed 1 the state carries on from 0.3 s.
            current_ = next_;
            next_ = Playhead{};
            inTransition_ = false;
        }
    }
    const unsigned epoch = epoch_;
    GameObject* object = GetGameObject();
    for (const PendingEvent& e : events) {
        SendMessage(object, e.name);
        // A handler that jumped, swapped the controller or switched us off owns the state now.
        if (epoch_ != epoch || !IsActiveAndEnabled()) return;
    }
    if (!inTransition_) EvaluateTransitions();
}

}  // namespace engine
