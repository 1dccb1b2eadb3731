#pragma once
// Tweens: components that drive one value from a start to an end over time.
//
// Rules:
// - A tween runs in the update pass (phase 7) while it is enabled and its object is active,
//   on the time base that `unscaledTime` picks (the rule of time bases is in engine/Time.h).
// - The progress (`Factor()`, 0..1) moves by delta / duration in the play direction. A
//   duration of 0 or less jumps to the end of the direction in one frame.
// - Once: stops at the end of the direction (>= 1 forward, <= 0 reverse) in the frame it gets
//   there, samples that end, raises `onFinished`, then disables itself unless a handler played
//   it again. Loop: wraps into [0, 1) and goes on. PingPong: bounces off both ends and turns.
// - The delay restarts with each play or reset and counts from the tween's next update;
//   nothing is sampled while it runs, and the part of the frame left after it already moves
//   the tween.
// - Easing: `curve`, when it has keys, replaces `ease`. A curve is (time, value) keys sorted by
//   time, linear between keys and held flat before the first and after the last.
// - Play* continue from the current factor; call ResetToBeginning first to start over.

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// How a tween behaves at the ends of its range.
enum class TweenStyle {
    Once,      ///< Stops at the end and raises onFinished.
    Loop,      ///< Jumps back to the start and goes on.
    PingPong,  ///< Turns around at each end.
};

/// Shape of the progress curve.
enum class TweenEase {
    Linear,     ///< Constant speed.
    EaseIn,     ///< Quadratic, slow start.
    EaseOut,    ///< Quadratic, slow end.
    EaseInOut,  ///< Quadratic, slow start and end.
    BounceIn,   ///< Bounces at the start.
    BounceOut,  ///< Bounces at the end.
    InBack,     ///< Pulls back below the start before going.
};

/// Base of every tween; subclasses hold `from`/`to` and apply the sampled value.
class Tween : public Behaviour {
    LS_COMPONENT(Tween, Behaviour)
public:
    /// Seconds from start to end.
    float duration = 1.0f;
    /// Seconds to wait after each play before moving.
    float delay = 0.0f;
    /// What happens at the ends.
    TweenStyle style = TweenStyle::Once;
    /// Progress curve when `curve` is empty.
    TweenEase ease = TweenEase::Linear;
    /// Optional (time, value) keys replacing `ease`.
    std::vector<Vec2> curve;
    /// Runs on the unscaled delta (true) or the scaled one.
    bool unscaledTime = true;
    /// Raised when a Once tween reaches its end.
    Event<> onFinished;

    /// Linear progress in [0, 1] before easing.
    float Factor() const { return factor_; }
    /// True while playing forward (from → to).
    bool IsForward() const { return direction_ > 0; }

    /// Plays from the current factor towards `to`; enables the tween and restarts the delay.
    void PlayForward() { Play(true); }
    /// Plays from the current factor towards `from`; enables the tween and restarts the delay.
    void PlayReverse() { Play(false); }
    /// PlayForward or PlayReverse.
    void Play(bool forward);
    /// Goes to the start of the current direction and samples it; the delay starts again.
    void ResetToBeginning();
    /// Sets the factor (clamped to [0, 1]) and applies its eased value at once.
    void Sample(float factor, bool finished);
    /// The eased value of a factor under this tween's curve or ease.
    float EasedValue(float factor) const;

    /// Plays every tween of `obj` in one direction.
    static void PlayAll(GameObject* obj, bool forward = true);
    /// Resets every tween of `obj` to its beginning.
    static void ResetAll(GameObject* obj);

    /// A Penner-style ease of t in [0, 1] (InBack dips below 0).
    static float Evaluate(TweenEase ease, float t);
    /// A keyframe curve at time t; 0 for an empty curve.
    static float EvaluateCurve(const std::vector<Vec2>& keys, float t);

protected:
    void Update() override;
    /// Applies the eased value (0 = from, 1 = to, may overshoot) to the target.
    virtual void Apply(float value, bool finished) = 0;

private:
    void Advance(float dt);
    void Finish();

    float factor_ = 0.0f;
    float direction_ = 1.0f;
    float delayLeft_ = 0.0f;
    bool begun_ = false;   // delay counted for this play
    int playCount_ = 0;    // lets onFinished handlers replay without being disabled
};

}  // namespace engine::ui
