/*
 * Keeps an interface item over a moving object by converting the object's position through two
 * cameras every frame, and runs a timed mark on such an item. StartConvergeFire shows the mark,
 * plays its tween and starts a timer, whose end leads through OnConvergeFireDone to
 * StopConvergeFire.
 */
#include "src/battle_ui/FollowItemInUI.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/ScaleTween.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(FollowItemInUI, "battle_ui.FollowItemInUI") {}

LS_REGISTER_COMPONENT(FollowItemConvergeFire, "battle_ui.FollowItemConvergeFire") {
    t.Field("goConvergeFire", &FollowItemConvergeFire::goConvergeFire);
    t.Field("showTime", &FollowItemConvergeFire::showTime);
}

engine::Vec3 FollowItemInUI::TransformPosition(const engine::Vec3& worldPosition) const {
    return core::Utility1::TransformPosition(_cam1.Get(), _cam2.Get(), worldPosition);
}

void FollowItemInUI::Update() {
    const engine::Transform* target = _itemTransform.Get();
    // Without a target or either camera the item stays where it was last placed; it is not hidden.
    if (target == nullptr || !_cam1.Alive() || !_cam2.Alive()) return;
    GetTransform()->SetPosition(TransformPosition(target->GetPosition()));
}

void FollowItemConvergeFire::StartConvergeFire() {
    // A start during a running mark stops it first, so the tween is back at its beginning and
    // plays in full again.
    if (isConvergeFire_) StopConvergeFire();
    isConvergeFire_ = true;
    engine::GameObject* mark = goConvergeFire.Get();
    if (mark == nullptr) return;
    mark->SetActive(true);
    if (auto* tween = mark->GetComponent<engine::ui::ScaleTween>()) {
        // Keeps the mark from appearing at its old scale before the tween's first step.
        mark->GetTransform()->SetLocalScale(tween->From());
        tween->PlayForward();
    }
    core::TriggerTimer* timer = core::Utility1::UpdateTriggerTime(mark, showTime);
    // The mark is reused at every start: its done-handler is set, never added.
    timer->OnTriggerDone.Set([self = engine::Handle<FollowItemConvergeFire>(this)](engine::GameObject* t, engine::GameObject* o) {
        if (FollowItemConvergeFire* item = self.Get()) item->OnConvergeFireDone(t, o);
    });
    // Runs last, once the done-handler is in place.
    timer->RunTrigger();
}

void FollowItemConvergeFire::StopConvergeFire() {
    if (engine::GameObject* mark = goConvergeFire.Get()) {
        mark->SetActive(false);
        if (auto* tween = mark->GetComponent<engine::ui::ScaleTween>()) {
            tween->ResetToBeginning();
            mark->GetTransform()->SetLocalScale(tween->From());
        }
    }
    // Cleared even when the mark is gone.
    isConvergeFire_ = false;
}

void FollowItemConvergeFire::OnConvergeFireDone(engine::GameObject*, engine::GameObject*) { StopConvergeFire(); }

}  // namespace battle_ui
