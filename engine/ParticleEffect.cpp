/*
 * Keeps the playback state of particle effects and advances it by scaled time in the animation
 * phase; nothing is drawn here. An effect joins the engine's registry when enabled and leaves it
 * when disabled, and the registry's step calls Advance on the active ones. Play, Stop and Restart
 * change only the effect's own state, so they work between steps.
 */
#include "engine/ParticleEffect.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/EnumRegistry.h"
#include "engine/TypeBuilder.h"

namespace engine {

LS_ENUM(ParticleKind, None, Flash, Blood, Dust, Spark, Fire, Smoke, Tracer);

LS_ENGINE_MODULE(Particles) {
    auto registry = std::make_shared<ParticleRegistry>();
    engine.AddService(registry);
    // The time is captured by reference, so each run reads the current delta.
    engine.AddSystem(FramePhase::Animation,
                     [r = registry.get(), &time = engine.GetTime()] { r->Step(time.deltaTime); });
}

LS_REGISTER_COMPONENT(ParticleEffect, "engine.ParticleEffect") {
    t.Field("duration", &ParticleEffect::duration);
    t.Field("loop", &ParticleEffect::loop);
    t.Field("playOnAwake", &ParticleEffect::playOnAwake);
    t.Field("kind", &ParticleEffect::kind);
    t.Field("color", &ParticleEffect::color);
    t.Field("count", &ParticleEffect::count);
    t.Field("size", &ParticleEffect::size);
    t.Field("speed", &ParticleEffect::speed);
    t.Field("gravity", &ParticleEffect::gravity);
    t.Operation("Play", &ParticleEffect::Play);
    t.Operation("Stop", &ParticleEffect::Stop);
    t.Operation("Restart", &ParticleEffect::Restart);
}

void ParticleEffect::Play() {
    if (playing_) return;
    Restart();
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Restart() {
    time_ = 0.0f;
    playing_ = true;
    ++playCount_;
}

void ParticleEffect::Advance(float dt) {
    if (!playing_) return;
    time_ += dt;
    // This must come before the wrap below, since fmod by a zero duration gives NaN.
    if (duration <= 0.0f) {
        // Nothing to loop over; a non-looping effect of no length ends at once.
        time_ = 0.0f;
        if (!loop) playing_ = false;
        return;
    }
    if (time_ < duration) return;
    if (loop) {
        // Keeps the overshoot: with duration 1, a time of 0.9 and a dt of 0.3 give 1.2, which
        // wraps to 0.2. A step longer than several runs wraps once and does not raise playCount_.
        time_ = std::fmod(time_, duration);
    } else {
        time_ = duration;
        playing_ = false;
    }
}

void ParticleEffect::OnEnable() {
    if (ParticleRegistry* r = Engine::Current() ? Engine::Current()->GetService<ParticleRegistry>() : nullptr)
        r->Add(this);
    // Runs on every enable, so each one counts as a new start.
    if (playOnAwake) Restart();
}

void ParticleEffect::OnDisable() {
    Stop();
    if (ParticleRegistry* r = Engine::Current() ? Engine::Current()->GetService<ParticleRegistry>() : nullptr)
        r->Remove(this);
}

void ParticleRegistry::Add(ParticleEffect* effect) {
    // Skips an effect already listed; a second entry would advance it twice per step.
    if (std::find(effects_.begin(), effects_.end(), Handle<ParticleEffect>(effect)) == effects_.end())
        effects_.emplace_back(effect);
}

void ParticleRegistry::Remove(ParticleEffect* effect) {
    const Handle<ParticleEffect> h(effect);
    effects_.erase(std::remove(effects_.begin(), effects_.end(), h), effects_.end());
}

void ParticleRegistry::Step(float dt) {
    // Destroyed effects leave empty handles behind; drop them before stepping.
    effects_.erase(std::remove_if(effects_.begin(), effects_.end(), [](const auto& h) { return !h.Alive(); }),
                   effects_.end());
    // Iterates over a copy, so effects_ may change while the effects advance.
    const auto snapshot = effects_;
    for (const auto& h : snapshot)
        if (ParticleEffect* e = h.Get(); e && e->IsActiveAndEnabled()) e->Advance(dt);
}

}  // namespace engine
