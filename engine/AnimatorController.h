#pragma once
// Animator controllers: the states, parameters and transitions an Animator runs, read from a
// ".controller.json" resource ("AnimController/Default/AnimController_Male").
//
// File format (keys marked optional may be left out; unknown keys warn):
// {
//   "defaultState": "Idle",                       // optional; the first state when absent
//   "parameters": [                                // optional
//     {"name": "moveSpeed", "type": "float", "default": 0.0}   // type: float | int | bool | trigger;
//   ],                                                          // default optional (0 / false)
//   "states": [                                    // at least one
//     {"name": "Idle",                             // unique, and unique by AnimHash
//      "length": 1.5,                              // clip length in seconds, > 0
//      "loop": true,                               // optional, default false
//      "speed": 1.0,                               // optional, default 1, >= 0
//      "events": [{"time": 0.5, "name": "Step"}],  // optional; time normalized in [0, 1]
//      "clip": "StandIdle",                       // the pose clip; required once "clips" is given
//      "variants": [                              // optional: the first that holds plays instead
//        {"param": "standCrouch", "above": 0.5, "below": 1.5, "clip": "CrouchIdle"}]}
//   ],                                             //   (float or int parameter; bounds exclusive)
//   "clips": [                                     // optional: rigid-part poses for the states
//     {"name": "StandIdle",                        // unique
//      "tracks": [                                 // each moves one object below the animator
//        {"path": "Figure/Hips",                   // relative to the animator's object, not ""
//         "position": [[0, 0, 0.95, 0], [1, 0, 0.9, 0]],   // optional keys [time, x, y, z]
//         "rotation": [[0, 0, 0, 0], [0.5, 10, 0, 0]]}]}   // optional keys [time, Euler x, y, z]
//   ],                                             // key times normalized, rising, in [0, 1]
//   "transitions": [                               // optional; file order is evaluation order
//     {"from": "Idle",                             // a state name, or "any"
//      "to": "Walk",
//      "conditions": [{"param": "moveSpeed", "op": ">", "value": 0.1}],  // optional; all must hold
//      "duration": 0.25,                           // optional, seconds, default 0 (a cut)
//      "exitTime": 0.9,                            // optional: current normalized time must reach it
//      "canSelf": false}                           // optional, "any" only: may re-enter its target
//   ]
// }
// Condition ops by parameter type: trigger "trigger"; int "==", "!=", "<", ">" (integer value);
// float "<", ">" (number value); bool "true", "false" (no value).
//
// Clips are sampled on the state's normalized time (its fractional part when looping, held at
// the end otherwise), so state lengths stay the timing the game reads. A key's value is the
// object's local position or Euler rotation; between keys the values are interpolated linearly.
//
// Anything else (a missing or mistyped key, a state without a clip in a controller with clips,
// a clip name that is not in "clips", an unknown state or parameter, an op that does not
// suit its parameter, two state names with the same AnimHash) refuses the whole controller: the
// load logs one error and gives null.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

class ControllerAsset;

/// The 32-bit FNV-1a hash of a name, as a signed int (the state info's short name hash).
constexpr int AnimHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

/// The `from` of an any-state transition.
inline constexpr int kAnyState = -1;

/// The kind of an animator parameter.
enum class AnimParamType { Float, Int, Bool, Trigger };

/// A parameter declared by a controller, with its default value.
struct AnimParameter {
    /// The name scripts use.
    std::string name;
    /// Its kind.
    AnimParamType type = AnimParamType::Float;
    /// Default of a float parameter.
    float defaultFloat = 0;
    /// Default of an int parameter.
    int defaultInt = 0;
    /// Default of a bool or trigger parameter.
    bool defaultBool = false;
};

/// A named moment of a state, sent to the animator's object when reached.
struct AnimEvent {
    /// Normalized time in [0, 1].
    float time = 0;
    /// The message name.
    std::string name;
};

/// One key of a clip track: a value at a normalized time.
struct AnimKey {
    /// Normalized time in [0, 1].
    float time = 0;
    /// Local position, or local Euler angles in degrees.
    Vec3 value;
};

/// What a clip does to one object.
struct AnimTrack {
    /// The object, relative to the animator's object.
    std::string path;
    /// Local position keys in time order (empty: the position is left alone).
    std::vector<AnimKey> position;
    /// Local Euler rotation keys in time order (empty: the rotation is left alone).
    std::vector<AnimKey> rotation;
};

/// A rigid-part pose clip.
struct AnimClip {
    /// Its name in the controller.
    std::string name;
    /// Tracks in file order.
    std::vector<AnimTrack> tracks;
};

/// A state's other clip, played while its parameter lies between the bounds.
struct AnimClipVariant {
    /// Index into the controller's parameters (a float or an int).
    int parameter = 0;
    /// Exclusive lower bound, when given.
    std::optional<float> above;
    /// Exclusive upper bound, when given.
    std::optional<float> below;
    /// Index into the controller's clips.
    int clip = -1;
};

/// The value keys give at normalized time `t` (held before the first and after the last).
Vec3 SampleKeys(const std::vector<AnimKey>& keys, float t);

/// One state: a clip stand-in with a length.
struct AnimState {
    /// The state's name.
    std::string name;
    /// AnimHash(name).
    int hash = 0;
    /// Clip length in seconds (> 0).
    float length = 1;
    /// Whether the clip repeats (the normalized time grows past 1 either way).
    bool loop = false;
    /// Playback rate multiplying the step.
    float speed = 1;
    /// Events in file order.
    std::vector<AnimEvent> events;
    /// Index of the clip it plays, or -1 (a controller without clips).
    int clip = -1;
    /// Clips chosen by parameters instead, first holding wins.
    std::vector<AnimClipVariant> variants;
};

/// What a condition compares.
enum class AnimConditionOp { Trigger, Equal, NotEqual, Less, Greater, True, False };

/// One test on a parameter.
struct AnimCondition {
    /// Index into the controller's parameters.
    int parameter = 0;
    /// The comparison.
    AnimConditionOp op = AnimConditionOp::Trigger;
    /// Right-hand side for float parameters.
    float floatValue = 0;
    /// Right-hand side for int parameters.
    int intValue = 0;
};

/// A way from one state (or any) to another.
struct AnimTransition {
    /// Source state index, or kAnyState.
    int from = kAnyState;
    /// Target state index.
    int to = 0;
    /// All must hold.
    std::vector<AnimCondition> conditions;
    /// Blend time in seconds; 0 switches at once.
    float duration = 0;
    /// The current state's normalized time must have reached this.
    std::optional<float> exitTime;
    /// Any-state only: may fire while its target is the current state.
    bool canSelf = false;
};

/// A parsed controller, shared read-only by every animator that plays it.
class AnimatorController {
public:
    /// Parses a controller document; null with `error` set when it is refused.
    static std::unique_ptr<AnimatorController> FromJson(std::string name, const nlohmann::json& json,
                                                        std::string& error);
    /// The controller of a loaded asset, parsed once per engine; null (error logged) when refused.
    static const AnimatorController* FromAsset(const ControllerAsset* asset);
    /// Loads the ".controller.json" of that resource name through the current engine; null with
    /// an error logged when missing or refused.
    static const AnimatorController* Load(std::string_view name);

    /// The resource name it came from.
    const std::string& Name() const { return name_; }
    /// States in file order.
    const std::vector<AnimState>& States() const { return states_; }
    /// Parameters in file order.
    const std::vector<AnimParameter>& Parameters() const { return parameters_; }
    /// Transitions in file order.
    const std::vector<AnimTransition>& Transitions() const { return transitions_; }
    /// Indexes of the any-state transitions, in file order.
    const std::vector<int>& AnyStateTransitions() const { return anyTransitions_; }
    /// Indexes of the transitions leaving `state`, in file order (empty for a bad index).
    const std::vector<int>& TransitionsFrom(int state) const;
    /// Index of the state entered on reset.
    int DefaultState() const { return defaultState_; }
    /// Pose clips in file order (empty: the controller moves nothing).
    const std::vector<AnimClip>& Clips() const { return clips_; }
    /// The clip of that name, or -1.
    int FindClip(std::string_view name) const;

    /// The state of that name, or -1.
    int FindState(std::string_view name) const;
    /// The state of that AnimHash, or -1.
    int FindStateByHash(int hash) const;
    /// The parameter of that name, or -1.
    int FindParameter(std::string_view name) const;

private:
    AnimatorController() = default;

    std::string name_;
    std::vector<AnimState> states_;
    std::vector<AnimParameter> parameters_;
    std::vector<AnimTransition> transitions_;
    std::vector<int> anyTransitions_;
    std::vector<std::vector<int>> stateTransitions_;
    std::vector<AnimClip> clips_;
    int defaultState_ = 0;
};

}  // namespace engine
