/*
 * Moves a progress factor over time and hands its eased value to the subclass. Update spends the
 * delay first and passes what is left of the frame to Advance, which applies the end rule of the
 * style. Sample then clamps the factor, eases it and calls Apply. Play only sets the direction and
 * clears `begun_`, so the next Update reloads the delay while the factor stays where it was.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/EnumRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

LS_ENUM(TweenStyle, Once, Loop, PingPong)
LS_ENUM(TweenEase, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut, InBack)

LS_REGISTER_COMPONENT(Tween, "engine.ui.Tween") {
    t.Field("duration", &Tween::duration);
    t.Field("delay", &Tween::delay);
    t.Field("style", &Tween::style);
    t.Field("ease", &Tween::ease);
    t.Field("curve", &Tween::curve);
    t.Field("unscaledTime", &Tween::unscaledTime);
}

namespace {

// Four parabolas that meet at 1, because k equals d * d. The second spans t = 1/d to 2/d and dips
// to 0.75 at 1.5/d; the last reaches 1 again at t = 1.
float BounceOut(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

}  // namespace

float Tween::Evaluate(TweenEase e, float t) {
    switch (e) {
        case TweenEase::Linear: return t;
        case TweenEase::EaseIn: return t * t;
        case TweenEase::EaseOut: return t * (2.0f - t);
        case TweenEase::EaseInOut: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case TweenEase::BounceIn: return 1.0f - BounceOut(1.0f - t);
        case TweenEase::BounceOut: return BounceOut(t);
        case TweenEase::InBack: {
            constexpr float s = 1.70158f;
            // At t = 0.5 this gives 0.25 * (1.351 - 1.702), about -0.088; at t = 1 it gives 1.
            return t * t * ((s + 1.0f) * t - s);
        }
    }
    return t;  // a number read from data that names no ease
}

float Tween::EvaluateCurve(const std::vector<Vec2>& keys, float t) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().x) return keys.front().y;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Vec2 a = keys[i - 1];
        const Vec2 b = keys[i];
        // The first key at or after t ends the segment, so two keys at one time make a step: that
        // time itself gives the earlier key's value.
        if (t <= b.x) {
            const float span = b.x - a.x;
            return span > 0.0f ? math::LerpUnclamped(a.y, b.y, (t - a.x) / span) : b.y;
        }
    }
    return keys.back().y;
}

float Tween::EasedValue(float factor) const {
    return curve.empty() ? Evaluate(ease, factor) : EvaluateCurve(curve, factor);
}

void Tween::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    begun_ = false;
    ++playCount_;
    SetEnabled(true);
}

void Tween::ResetToBeginning() {
    // Neither enables the tween nor counts as a play, so a reset alone in an onFinished handler
    // still ends with the tween disabled.
    begun_ = false;
    Sample(direction_ > 0 ? 0.0f : 1.0f, false);
}

void Tween::Sample(float factor, bool finished) {
    factor_ = math::Clamp01(factor);
    Apply(EasedValue(factor_), finished);
}

void Tween::Update() {
    float dt = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!begun_) {
        begun_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f) return;
        // With 0.02 s of delay left and a frame of 0.05 s, the tween moves by 0.03 s.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    Advance(dt);
}

void Tween::Advance(float dt) {
    const float step = duration > 0.0f ? dt / duration : 1.0f;
    float f = factor_ + step * direction_;
    const bool forward = direction_ > 0;
    const bool pastEnd = forward ? f >= 1.0f : f <= 0.0f;

    switch (style) {
        case TweenStyle::Once:
            if (pastEnd) {
                Sample(forward ? 1.0f : 0.0f, true);
                Finish();
                return;
            }
            break;
        case TweenStyle::Loop:
            // floor also wraps reverse play: -0.25 becomes 0.75.
            f -= std::floor(f);
            break;
        case TweenStyle::PingPong:
            if (pastEnd) {
                // Fold the overshoot back; an odd number of whole extra passes keeps the direction.
                const float excess = forward ? f - 1.0f : -f;
                // Forward to 1.25: no whole pass, so it turns and lands on 0.75. Forward to 2.25:
                // one whole pass, so it ends up forward again at 0.25.
                const float passes = std::floor(excess);
                const float rest = excess - passes;
                const bool turned = std::fmod(passes, 2.0f) == 0.0f;
                const bool nowForward = turned ? !forward : forward;
                f = nowForward ? rest : 1.0f - rest;
                direction_ = nowForward ? 1.0f : -1.0f;
            }
            break;
    }
    Sample(f, false);
}

void Tween::Finish() {
    // A handler that calls Play raises the count, and the tween then stays enabled.
    const int plays = playCount_;
    onFinished.Raise();
    if (playCount_ == plays) SetEnabled(false);
}

void Tween::PlayAll(GameObject* obj, bool forward) {
    if (!obj) {
        Log::Warning("Tween::PlayAll: no object");
        return;
    }
    for (Tween* t : obj->GetComponents<Tween>()) t->Play(forward);
}

void Tween::ResetAll(GameObject* obj) {
    if (!obj) {
        Log::Warning("Tween::ResetAll: no object");
        return;
    }
    for (Tween* t : obj->GetComponents<Tween>()) t->ResetToBeginning();
}

}  // namespace engine::ui
