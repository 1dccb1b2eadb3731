/*
 * Turns the battle view's pivot by a kick and, once shakeDuration has passed in Update, by a
 * partial counter-turn; without a battle view only the state changes.
 */
#include "src/battle/CameraShakeShot.h"

#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/CameraManager.h"

namespace battle {

LS_REGISTER_COMPONENT(CameraShakeShot, "battle.CameraShakeShot") {
    t.Field("shakeDuration", &CameraShakeShot::shakeDuration);
}

namespace {

BattleCamera* View() {
    CameraManager* cameras = CameraManager::Instance();
    return cameras != nullptr ? cameras->battleCamera.Get() : nullptr;
}

}  // namespace

void CameraShakeShot::StartShaking(float angle, float recover) {
    // The pending recovery is applied first because Shake overwrites recoverAngle; without this,
    // rapid fire would keep its full kicks.
    if (IsShaking) StopShake();
    Shake(angle, recover);
}

void CameraShakeShot::StopShake() {
    IsShaking = false;
    if (BattleCamera* view = View()) view->RotatePivotByShot(recoverAngle);
}

void CameraShakeShot::Shake(float angle, float recover) {
    kickAngle.y = angle;
    IsShaking = true;
    // A kick of 0.6 with a share of 0.85 gives -0.51, so 0.09 of the kick stays.
    recoverAngle.y = -angle * recover;
    shakeTimer = 0.0f;
    if (BattleCamera* view = View()) view->RotatePivotByShot(kickAngle);
}

void CameraShakeShot::Update() {
    if (!IsShaking) return;
    shakeTimer += engine::Time::DeltaTime();
    if (shakeTimer >= shakeDuration) StopShake();
}

}  // namespace battle
