/*
 * Turns a co_await into a wait record for the scheduler: suspending stores a RoutineWait, stamped
 * with the current frame, in the awaiting routine's RoutineState. The functions in wait only build
 * awaiters, so nothing is recorded until the co_await suspends. A Routine destroys its coroutine
 * frame unless Release has handed it over, after which RoutineState does.
 */
#include "engine/Routine.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace detail {

RoutineState::~RoutineState() { DestroyFrame(); }

void RoutineState::DestroyFrame() {
    if (coroutine) {
        // The member is emptied before destroy() runs the destructors of the routine's locals, so
        // a nested call from one of them finds nothing to destroy twice.
        auto h = std::exchange(coroutine, {});
        h.destroy();
    }
}

void WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    RoutineState* s = h.promise().state;
    if (!s) return;
    wait.frame = s->world->GetTime().frameCount;
    // Tells a wait begun inside the end-of-frame pass from one begun earlier in that frame, since
    // both carry the same frameCount.
    wait.inEndOfFramePass = s->world->GetTime().phase == FramePhase::EndOfFrame;
    s->wait = std::move(wait);
}

}  // namespace detail

Routine::~Routine() {
    if (coroutine_) coroutine_.destroy();
}

bool RoutineHandle::Running() const {
    auto s = state_.lock();
    return s && !s->done;
}

void RoutineHandle::await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const {
    detail::RoutineState* s = h.promise().state;
    if (!s) return;
    detail::RoutineWait w;
    w.kind = detail::WaitKind::Routine;
    w.frame = s->world->GetTime().frameCount;
    w.awaited = state_;
    s->wait = std::move(w);
}

namespace wait {
namespace {
detail::WaitAwaiter Make(detail::WaitKind kind, double target = 0) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.target = target;
    return a;
}
}  // namespace

detail::WaitAwaiter NextFrame() { return Make(detail::WaitKind::NextFrame); }

detail::WaitAwaiter EndOfFrame() { return Make(detail::WaitKind::EndOfFrame); }

detail::WaitAwaiter Seconds(float seconds) { return Make(detail::WaitKind::Seconds, seconds); }

detail::WaitAwaiter RealSeconds(float seconds) { return Make(detail::WaitKind::RealSeconds, seconds); }

detail::WaitAwaiter Until(std::function<bool()> predicate) {
    detail::WaitAwaiter a = Make(detail::WaitKind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

}  // namespace wait
}  // namespace engine
