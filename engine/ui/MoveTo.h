#pragma once
// MoveTo: moves an object's world position to a target over time, for one-off motion in
// code (list items sliding into place) without a tween component in the template.
//
// Rules:
// - Runs in the update pass (phase 7), starting with the frame after the call, on the time
//   base that `unscaledTime` picks (the rule of time bases is in engine/Time.h); nothing moves
//   while the object is inactive, nor at time scale 0 on scaled time.
// - The start is the object's world position when the delay has passed, so a move made
//   during the delay is not undone. The last frame lands exactly on the target.
// - A new MoveTo on the same object cancels the one running there. The move is done by one
//   small component per object ("engine.ui.MoveToMotion"), kept disabled between moves.
// - When the object is destroyed the move ends quietly; its handle then reads Done.

#include <memory>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Tween.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

namespace detail {
/// What a running move and its handles share.
struct MoveState {
    /// The component doing the move.
    Handle<Component> mover;
    /// The target was reached.
    bool finished = false;
    /// Cancel() was called or another move replaced this one.
    bool cancelled = false;
};
}  // namespace detail

/// Watches and cancels one MoveTo; copies share the move.
class MoveHandle {
public:
    MoveHandle() = default;
    /// A handle on a running move (used by MoveTo).
    explicit MoveHandle(std::shared_ptr<detail::MoveState> state) : state_(std::move(state)) {}

    /// Stops the move where the object is now; nothing happens when it already ended.
    void Cancel() const;
    /// True once the move reached its target, was cancelled or lost its object (or for an
    /// empty handle).
    bool Done() const;

private:
    std::shared_ptr<detail::MoveState> state_;
};

/// Moves `obj` to the world point `worldTarget` in `duration` seconds after `delay` seconds,
/// counted in unscaled seconds when `unscaledTime` is set. A null object warns and gives a
/// handle that is already done.
MoveHandle MoveTo(GameObject* obj, Vec3 worldTarget, float duration, float delay = 0.0f,
                  TweenEase ease = TweenEase::Linear, bool unscaledTime = false);

}  // namespace engine::ui
