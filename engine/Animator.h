#pragma once
// The animator: plays an AnimatorController's states as data (no poses), for scripts that read
// state info and react to animation events.
//
// Rules:
// - Stepped in frame phase 9 (animation) on scaled time, after the routines; skipped while
//   disabled, inactive in the hierarchy, without a controller, or when the delta is 0.
// - A step first advances the current state's time by dt * state speed (and, in a transition,
//   the target's too). normalizedTime = time / length keeps growing past 1 for looping and
//   non-looping states alike. Then the events crossed are sent; then, unless in a transition,
//   the any-state transitions in file order, then the current state's: the first that holds
//   fires, consumes the triggers of its conditions, and no other fires in that step.
// - An any-state transition does not fire while its target is current unless it has canSelf.
// - Duration 0 switches at once (the new state at time 0). Duration d: IsInTransition(0) for
//   d seconds of steps, the current info is the source (still advancing), the next info is the
//   target from time 0; then the target becomes current, keeping its time.
// - Events: an event at normalized time e fires in the step whose advance goes from before or
//   at e to after it (each loop, for looping states, at k + e), by SendMessage(gameObject,
//   name). An event handler that calls Play, SetController or deactivates the object stops
//   the rest of that step.
// - Triggers stay set until a transition consumes them or ResetTrigger.
// - Play(name or hash, 0, t) acts at once: the state is replaced at normalized time t and a
//   transition is cancelled. An unknown state warns and changes nothing.
// - SetController (a controller, a resource name, or null) and every OnEnable (the object's
//   reactivation, or enabling the component) reset to the default state at time 0 and the
//   default parameter values, triggers cleared.
// - Without a controller every call is silent and every info empty. With one, an unknown
//   parameter name (or one of another type) warns once per name and reads 0 / false.
// - Only layer 0 exists: another layer warns (once per animator) and gives empty info.
// - Poses: when the controller has clips, after every step, jump and reset the animator writes
//   the current state's clip (its first variant that holds by the parameters now, else its own
//   clip) at the state's normalized time: the fractional part when looping, held at 1 after
//   the end otherwise (a death clip's last pose stays). While a transition runs the source
//   state's clip plays. Each object a clip of the controller moves first returns to the local
//   pose it had when the animator first posed it, so a clip leaves alone what it does not key.
//   Tracks find their objects at the first pose after a controller is set; a track whose path
//   names no object below the animator's object then is skipped.

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimatorController.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Transform.h"

namespace engine {

/// What a state plays at the moment (all zero when there is none).
struct AnimStateInfo {
    /// AnimHash of the state's name; 0 when empty.
    int shortNameHash = 0;
    /// Time / length; grows past 1 (the integer part counts loops).
    float normalizedTime = 0;
    /// Clip length in seconds.
    float length = 0;
    /// Whether the clip repeats.
    bool loop = false;

    /// True when this is the state of that name.
    bool IsName(std::string_view name) const { return shortNameHash != 0 && shortNameHash == AnimHash(name); }
};

/// Plays a controller's states on its object.
class Animator : public Behaviour {
    LS_COMPONENT(Animator, Behaviour)
public:
    /// Resource name of the controller loaded at Awake when none was set in code (templates).
    std::string controllerName;

    /// Plays `controller` (null: none) from its default state and parameters.
    void SetController(const AnimatorController* controller);
    /// Loads and plays a controller by resource name; false (controller cleared) when it cannot.
    bool SetController(std::string_view resourceName);
    /// The controller played, or null.
    const AnimatorController* GetController() const { return controller_; }

    /// Sets a float parameter.
    void SetFloat(std::string_view name, float value);
    /// A float parameter (0 when unknown).
    float GetFloat(std::string_view name) const;
    /// Sets an int parameter.
    void SetInteger(std::string_view name, int value);
    /// An int parameter (0 when unknown).
    int GetInteger(std::string_view name) const;
    /// Sets a bool parameter.
    void SetBool(std::string_view name, bool value);
    /// A bool parameter, or whether a trigger is pending (false when unknown).
    bool GetBool(std::string_view name) const;
    /// Sets a trigger until a transition consumes it.
    void SetTrigger(std::string_view name);
    /// Clears a pending trigger.
    void ResetTrigger(std::string_view name);

    /// Jumps to a state by name at normalized time `normalizedTime` (see the rules).
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0);
    /// Jumps to a state by AnimHash.
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);

    /// The state playing (the source while in a transition).
    AnimStateInfo GetCurrentStateInfo(int layer) const;
    /// The target of the transition in progress; empty when none.
    AnimStateInfo GetNextStateInfo(int layer) const;
    /// True while a transition with a duration runs.
    bool IsInTransition(int layer) const;
    /// Index of the clip the current state plays by the parameters now, or -1.
    int CurrentClip() const;

    /// Advances by `dt` scaled seconds (the animation system calls it each frame).
    void Step(float dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playhead {
        int state = -1;
        float time = 0;  // seconds of state time (already multiplied by speed)
    };
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct PendingEvent {
        double at;  // normalized occurrence, for ordering within one step
        std::string name;
    };

    // An object a clip moves, with the pose it had before any clip moved it.
    struct PosedPart {
        Handle<Transform> transform;
        Vec3 restPosition;
        Quat restRotation;
    };
    struct BoundTrack {
        int part;  // index into parts_
        const AnimTrack* track;
    };

    void Reset();
    void StepStates(float dt);
    void DoPlay(int state, float normalizedTime);
    void BindParts();
    void ReleaseParts();
    void ApplyPose();
    void Advance(Playhead& head, float dt, std::vector<PendingEvent>& out) const;
    bool Holds(const AnimTransition& t) const;
    void EvaluateTransitions();
    AnimStateInfo InfoOf(const Playhead& head) const;
    // The parameter of that name and type, or -1 (warning once per name).
    int Param(std::string_view name, AnimParamType type, bool triggerAsBool = false) const;
    bool CheckLayer(int layer) const;

    const AnimatorController* controller_ = nullptr;
    std::vector<Value> values_;
    Playhead current_;
    Playhead next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0;
    float transitionDuration_ = 0;
    unsigned epoch_ = 0;  // bumped by every jump, so an event handler's Play ends the step
    bool partsBound_ = false;
    std::vector<PosedPart> parts_;
    std::vector<std::vector<BoundTrack>> clipTracks_;  // per clip of the controller
    std::vector<Vec3> posePositions_;  // the pose being built, kept to spare a per-frame allocation
    std::vector<Quat> poseRotations_;
    mutable std::set<std::string, std::less<>> warnedNames_;
    mutable bool warnedLayer_ = false;
};

}  // namespace engine
