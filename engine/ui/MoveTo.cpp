#include "engine/ui/MoveTo.h"

#include <algorithm>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"

namespace engine::ui {

/// The component behind MoveTo. One per object, reused by later moves and disabled between
/// them (it is never removed, so the update pass never holds a deleted component).
class MoveToMotion : public Behaviour {
    LS_COMPONENT(MoveToMotion, Behaviour)
public:
    /// Shared with the handles; a clone made by Instantiate has none and stays idle.
    std::shared_ptr<detail::MoveState> state;
    /// World point to reach.
    Vec3 target;
    /// Seconds of motion.
    float duration = 0.0f;
    /// Seconds still to wait.
    float delayLeft = 0.0f;
    /// Progress curve.
    TweenEase ease = TweenEase::Linear;
    /// Counts unscaled seconds instead of scaled ones.
    bool unscaledTime = false;

    /// Starts a new move, replacing the one running.
    void Begin(std::shared_ptr<detail::MoveState> next) {
        if (state) state->cancelled = true;
        state = std::move(next);
        elapsed_ = 0.0f;
        moving_ = false;
        beginFrame_ = Time::FrameCount();
        SetEnabled(true);
    }
    /// Ends the move where the object is now.
    void Stop() {
        state.reset();
        SetEnabled(false);
    }

protected:
    void Update() override;

private:
    Vec3 start_;
    float elapsed_ = 0.0f;
    bool moving_ = false;
    long long beginFrame_ = 0;  // a reused component may come later in this frame's pass
};

LS_REGISTER_COMPONENT(MoveToMotion, "engine.ui.MoveToMotion") {}

void MoveToMotion::Update() {
    if (!state || state->cancelled) {
        Stop();
        return;
    }
    if (Time::FrameCount() == beginFrame_) return;
    float dt = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (!moving_) {
        delayLeft -= dt;
        if (delayLeft > 0.0f) return;
        dt = -delayLeft;
        moving_ = true;
        start_ = GetTransform()->GetPosition();
    }
    elapsed_ += dt;
    const float t = duration > 0.0f ? std::min(elapsed_ / duration, 1.0f) : 1.0f;
    if (t >= 1.0f) {
        GetTransform()->SetPosition(target);
        state->finished = true;
        Stop();
        return;
    }
    GetTransform()->SetPosition(Vec3::LerpUnclamped(start_, target, Tween::Evaluate(ease, t)));
}

void MoveHandle::Cancel() const {
    if (!state_ || state_->finished || state_->cancelled) return;
    state_->cancelled = true;
    auto* motion = dynamic_cast<MoveToMotion*>(state_->mover.Get());
    if (motion && motion->state == state_) motion->Stop();
}

bool MoveHandle::Done() const {
    return !state_ || state_->finished || state_->cancelled || !state_->mover.Usable();
}

MoveHandle MoveTo(GameObject* obj, Vec3 worldTarget, float duration, float delay, TweenEase ease, bool unscaledTime) {
    if (!obj || obj->IsPendingDestroy()) {
        Log::Warning("MoveTo: no object to move");
        return MoveHandle();
    }
    auto* motion = obj->GetOrAddComponent<MoveToMotion>();
    auto state = std::make_shared<detail::MoveState>();
    state->mover = Handle<Component>(motion);
    motion->Begin(state);
    motion->target = worldTarget;
    motion->duration = duration;
    motion->delayLeft = delay;
    motion->ease = ease;
    motion->unscaledTime = unscaledTime;
    return MoveHandle(std::move(state));
}

}  // namespace engine::ui
