#pragma once
// A particle system: game code plays it and tests read its state; the window draws its look.
//
// Rules:
// - Stepped at phase 9 (FramePhase::Animation) by scaled time while playing, enabled and active
//   in the hierarchy: an effect played between frames has Time() == the sum of the scaled
//   deltas of the frames run since.
// - Play() starts from time 0 when stopped and does nothing while playing; Restart() always
//   starts from 0. Each start counts in PlayCount().
// - A non-looping effect stops in the step that reaches its duration, with Time() == duration;
//   a looping one wraps its time into [0, duration). Stop() keeps Time() where it was.
// - With playOnAwake (default true) it starts whenever it becomes enabled and active; it stops
//   when it becomes disabled or inactive.
// - Defaults: duration 1 s, not looping.
// - The look is data for the renderer, read nowhere else: `count` particles of `kind` leave
//   the effect's origin along its own up axis (a hit's surface normal) or forward (a muzzle)
//   at about `speed`, fall by `gravity` (negative rises), start at `size` and fade out over
//   the run. A "Tracer" draws the streak its object flew since the last frame instead.

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

/// How an effect's particles look and move.
enum class ParticleKind {
    /// Nothing is drawn.
    None,
    /// A muzzle flash: a bright burst forward that shrinks fast.
    Flash,
    /// Blood: dark red drops sprayed out and falling.
    Blood,
    /// Dust: brown puffs that spread and grow.
    Dust,
    /// Sparks: small bright points flying fast.
    Spark,
    /// An explosion: a glowing fireball that swells and rises, then the smoke it leaves.
    Fire,
    /// Smoke: grey puffs that rise and grow slowly.
    Smoke,
    /// A bullet's tracer: the streak its object flew since the last frame.
    Tracer,
};

/// A particle system as state: playing, time and how often it was started.
class ParticleEffect : public Component {
    LS_COMPONENT(ParticleEffect, Component)
public:
    /// How the particles look.
    ParticleKind kind = ParticleKind::None;
    /// Their colour; the alpha is their opacity at the start.
    Color color = Color::White();
    /// How many particles one run shows.
    int count = 8;
    /// A particle's size at the start in metres (a tracer's width).
    float size = 0.2f;
    /// How fast particles leave the origin, in metres per second.
    float speed = 2.0f;
    /// Downward acceleration in metres per second squared; negative rises.
    float gravity = 0.0f;
    /// Length of one run in seconds.
    float duration = 1.0f;
    /// Repeats instead of stopping after `duration`.
    bool loop = false;
    /// Starts whenever the effect becomes enabled and active.
    bool playOnAwake = true;

    /// Starts from time 0 unless already playing.
    void Play();
    /// Stops; the time stays where it was.
    void Stop();
    /// Starts again from time 0, playing or not.
    void Restart();
    /// True while running.
    bool IsPlaying() const { return playing_; }
    /// Scaled seconds into the current run.
    float Time() const { return time_; }
    /// How many times the effect was started.
    int PlayCount() const { return playCount_; }

    /// Advances a playing effect by `dt` seconds (called by the particle step).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
};

/// The per-engine list of effects the particle step advances (a service).
class ParticleRegistry {
public:
    /// Adds an effect to the step.
    void Add(ParticleEffect* effect);
    /// Removes an effect from the step.
    void Remove(ParticleEffect* effect);
    /// Advances every registered effect by the scaled delta.
    void Step(float dt);

private:
    std::vector<Handle<ParticleEffect>> effects_;
};

}  // namespace engine
