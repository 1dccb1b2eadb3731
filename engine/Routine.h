#pragma once
// Routines: frame-stepped coroutines owned by a component, and repeating calls.
//
//     Routine Blink() {
//         co_await wait::Seconds(0.5f);
//         ...
//     }
//     StartRoutine(Blink());
//
// Rules:
// - The body runs at once, inside StartRoutine, up to its first co_await.
// - Waits resume in the routine pass (frame phase 8) of a LATER frame:
//   NextFrame: the next frame. Seconds(t): the first frame whose scaled deltas since the wait
//   sum to >= t (t <= 0: the next frame); never in a frame at time scale 0.
//   RealSeconds(t): the same on unscaled deltas. Until(pred): the first later frame where pred
//   holds. co_await on a RoutineHandle: once that routine ended (at once if it already has).
//   EndOfFrame: this frame's end-of-frame pass (phase 11), or the next frame's when awaited
//   inside that pass.
// - Stopping destroys the coroutine frame, running the destructors of its locals. An owner
//   marked for destruction stops its routines at once; deactivating the owner's object stops
//   them for good; disabling the component does not.
// - An exception escaping the body is logged and ends that routine only.
// - Repeating calls run on scaled time, at most once a frame (next due = previous due +
//   period), never at time scale 0, keep running while the object is inactive and end with
//   the component.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Handle.h"

namespace engine {

class Component;
class World;

namespace detail {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, Until, Routine, EndOfFrame };

struct RoutineState;

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    long long frame = 0;        // frame in which the wait began
    bool inEndOfFramePass = false;
    double target = 0;          // seconds to wait
    double elapsed = 0;         // seconds summed since the wait
    std::function<bool()> predicate;
    std::weak_ptr<RoutineState> awaited;
};

struct RoutinePromise;

struct RoutineState {
    std::coroutine_handle<RoutinePromise> coroutine;
    Handle<Component> owner;
    World* world = nullptr;
    RoutineWait wait;
    bool done = false;
    bool running = false;
    bool stopRequested = false;
    std::exception_ptr error;

    ~RoutineState();
    /// Destroys the coroutine frame (safe to call twice).
    void DestroyFrame();
};

}  // namespace detail

/// The return type of a routine body.
class Routine {
public:
    using promise_type = detail::RoutinePromise;

    explicit Routine(std::coroutine_handle<promise_type> h) : coroutine_(h) {}
    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    /// Hands the coroutine over to the scheduler.
    std::coroutine_handle<promise_type> Release() { return std::exchange(coroutine_, {}); }

private:
    std::coroutine_handle<promise_type> coroutine_;
};

/// A weak handle to a running routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
    /// True while the routine has not ended or been stopped.
    bool Running() const;
    /// True when the handle names no live routine (failed to start, ended or stopped).
    bool Empty() const { return state_.expired(); }
    explicit operator bool() const { return Running(); }
    /// The state (scheduler use).
    std::shared_ptr<detail::RoutineState> State() const { return state_.lock(); }

    /// Awaiting a handle resumes once that routine ended.
    bool await_ready() const noexcept { return !Running(); }
    void await_suspend(std::coroutine_handle<detail::RoutinePromise> h) const;
    void await_resume() const noexcept {}

private:
    std::weak_ptr<detail::RoutineState> state_;
};

namespace detail {

struct RoutinePromise {
    RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<RoutinePromise>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

/// Sets the routine's wait and suspends.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() const noexcept {}
};

}  // namespace detail

/// The waits a routine can co_await.
namespace wait {
/// Resumes next frame.
detail::WaitAwaiter NextFrame();
/// Resumes in this frame's end-of-frame pass (next frame's when awaited inside it).
detail::WaitAwaiter EndOfFrame();
/// Resumes after `seconds` of scaled time.
detail::WaitAwaiter Seconds(float seconds);
/// Resumes after `seconds` of unscaled time.
detail::WaitAwaiter RealSeconds(float seconds);
/// Resumes in the first later frame where `predicate` holds.
detail::WaitAwaiter Until(std::function<bool()> predicate);
}  // namespace wait

/// A cancellable repeating or later call.
class CallHandle {
public:
    CallHandle() = default;
    explicit CallHandle(std::shared_ptr<bool> cancelled) : cancelled_(std::move(cancelled)) {}
    /// Stops further calls.
    void Cancel() const {
        if (cancelled_) *cancelled_ = true;
    }
    /// True while calls are still to come.
    bool Pending() const { return cancelled_ && !*cancelled_; }

private:
    std::shared_ptr<bool> cancelled_;
};

}  // namespace engine
