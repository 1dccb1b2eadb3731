/*
 * Plays a killing shot as a series of slowed camera steps: a bullet object flies from the muzzle
 * to the hit point while the main camera uses anchors listed on that bullet. SetData must come
 * before StartEffect, because it places the bullet and its target and picks the usable steps.
 * Update then measures the flight and marks the step finished; LateUpdate moves the camera,
 * changes steps and ends the shot after a final wait. The bullet reports its arrival through
 * OnDead, which starts the hit effect and the enemy's death. The time scale is global, so both
 * ways of ending set it to 1.
 */
#include "src/battle/BulletTimeCamera.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"

namespace battle {

LS_REGISTER_RECORD(BulletTimeData, "battle.BulletTimeData") {
    t.Field("isCameraFixedPos", &BulletTimeData::isCameraFixedPos);
    t.Field("isCameraInstPos", &BulletTimeData::isCameraInstPos);
    t.Field("isCameraLookAt", &BulletTimeData::isCameraLookAt);
    t.Field("flyTimeScale", &BulletTimeData::flyTimeScale);
    t.Field("fovDefault", &BulletTimeData::fovDefault);
    t.Field("smoothCameraFOV", &BulletTimeData::smoothCameraFOV);
    t.Field("smoothCameraForward", &BulletTimeData::smoothCameraForward);
    t.Field("flyDistance", &BulletTimeData::flyDistance);
}

LS_REGISTER_COMPONENT(WeaponBulletBulletTime, "battle.WeaponBulletBulletTime") {
    t.Field("BulletWarhead", &WeaponBulletBulletTime::BulletWarhead);
    t.Field("bulletFlySpeed", &WeaponBulletBulletTime::bulletFlySpeed);
    t.Field("goCameras", &WeaponBulletBulletTime::goCameras);
}

LS_REGISTER_COMPONENT(BulletTimeCamera, "battle.BulletTimeCamera") {
    t.Field("goBulletPrefab", &BulletTimeCamera::goBulletPrefab);
    t.Field("bulletTimeSteps", &BulletTimeCamera::bulletTimeSteps);
    t.Field("waitKilledTime", &BulletTimeCamera::waitKilledTime);
}

namespace {
// Distance at which the warhead counts as arrived; the bullet's own check and the camera's step
// check share it.
constexpr float kArrived = 0.01f;
}  // namespace

// --- the bullet ---

engine::Vec3 WeaponBulletBulletTime::WarheadPosition() const {
    const engine::GameObject* warhead = BulletWarhead.Get();
    return (warhead != nullptr ? warhead->GetTransform() : GetTransform())->GetPosition();
}

void WeaponBulletBulletTime::Shot() {
    engine::GameObject* warhead = BulletWarhead.Get();
    if (warhead != nullptr) warhead->SetActive(true);
    isFlying = true;
    engine::Transform* moving = warhead != nullptr ? warhead->GetTransform() : GetTransform();
    // A point has no direction to itself, so a warhead already on the target keeps its rotation.
    if (moving->GetPosition() != TargetPoint) moving->LookAt(TargetPoint);
}

// The callback runs first, while the warhead is still active and isFlying is still true.
void WeaponBulletBulletTime::Death() {
    OnDead();
    isFlying = false;
    if (engine::GameObject* warhead = BulletWarhead.Get()) warhead->SetActive(false);
}

void WeaponBulletBulletTime::Update() {
    if (!isFlying) return;
    engine::GameObject* warhead = BulletWarhead.Get();
    engine::Transform* moving = warhead != nullptr ? warhead->GetTransform() : GetTransform();
    // Checked before moving, so the frame that reaches the target only moves the warhead and the
    // next one reports the arrival.
    if (engine::Vec3::Distance(moving->GetPosition(), TargetPoint) <= kArrived) {
        Death();
        return;
    }
    // MoveTowards stops at the target instead of passing it: at speed 10 and a frame of 0.02 s the
    // step is 0.2, or less when less is left.
    moving->SetPosition(
        engine::Vec3::MoveTowards(moving->GetPosition(), TargetPoint, engine::Time::DeltaTime() * bulletFlySpeed));
}

// --- the camera ---

void BulletTimeCamera::Start() {
    mainCamera = engine::Camera::Main();
    if (!mainCamera.Usable()) {
        engine::Log::Error("未指定主相机错误！");
        return;
    }
    if (goBulletPrefab.IsSet() && goBulletPrefab.asset != nullptr && !BulletRoot.Usable()) {
        engine::GameObject* root = engine::Instantiate(*goBulletPrefab.asset);
        root->SetName("BulletTimeRoot");
        root->SetParent(nullptr, false);
        root->GetTransform()->SetLocalScale(engine::Vec3(1, 1, 1));
        root->GetTransform()->SetPositionAndRotation(engine::Vec3::Zero(), engine::Quat::Identity());
        // Kept inactive until StartEffect shows it.
        root->SetActive(false);
        BulletRoot = root;
        // The callback holds a handle instead of a bare pointer, so a bullet that outlives this
        // camera finds null and does nothing.
        if (WeaponBulletBulletTime* bullet = Bullet()) bullet->OnDead = [self = engine::Handle<BulletTimeCamera>(this)] {
            if (BulletTimeCamera* camera = self.Get()) camera->OnBulletArrived();
        };
    }
    // Switches the per-frame work off until StartEffect, unless a shot was already started before
    // Start ran.
    if (!running_) SetEnabled(false);
}

WeaponBulletBulletTime* BulletTimeCamera::Bullet() const {
    const engine::GameObject* root = BulletRoot.Get();
    return root != nullptr ? root->GetComponent<WeaponBulletBulletTime>() : nullptr;
}

// Prepares a shot without starting it. The start pose comes from the weapon's bullet birth point,
// or from the weapon itself when that is not set.
void BulletTimeCamera::SetData(const RoleNavData& data) {
    KillInfo = data;
    const WeaponArmPlayerData* hit = data.WeaponArmPlayerData.get();
    const WeaponArmPlayer* weapon = hit != nullptr ? hit->WeaponArmPlayer.Get() : nullptr;
    const engine::Transform* muzzle = weapon != nullptr ? weapon->bulletBirthPoint.Get() : nullptr;
    if (muzzle == nullptr && weapon != nullptr) muzzle = weapon->GetTransform();
    if (muzzle != nullptr) {
        BirthPosition = muzzle->GetPosition();
        BirthRotation = muzzle->GetRotation();
    } else {
        // Without a weapon the shot starts at the hit point and only waits.
        BirthPosition = hit != nullptr ? hit->HitPoint : engine::Vec3::Zero();
        BirthRotation = engine::Quat::Identity();
    }

    // Made again when the hit object took the old one with it.
    if (!TargetAnchor.Usable()) TargetAnchor = engine::GameObject::Create("TargetAnchor");
    engine::GameObject* anchor = TargetAnchor.Get();
    // Detached from the last target first, then placed at the hit point, then hung on the hit
    // object so that it follows a moving body.
    anchor->SetParent(nullptr, false);
    anchor->GetTransform()->SetPosition(hit != nullptr ? hit->HitPoint : BirthPosition);
    if (engine::GameObject* target = hit != nullptr ? hit->HitTarget.Get() : nullptr) anchor->SetParent(target, true);

    if (engine::GameObject* root = BulletRoot.Get())
        root->GetTransform()->SetPositionAndRotation(BirthPosition, BirthRotation);
    WeaponBulletBulletTime* bullet = Bullet();
    const std::size_t anchors = bullet != nullptr ? bullet->goCameras.size() : 0;
    // A mismatch only warns: a step without a camera object is left out below. With 3 steps and 2
    // usable cameras, usableSteps_ becomes 0, 1.
    if (anchors != bulletTimeSteps.size())
        engine::Log::Warning("子弹时间的子弹prefab中，需设定和子弹时间参数列表数量相同的相机位置对象！");
    usableSteps_.clear();
    for (std::size_t i = 0; i < bulletTimeSteps.size(); ++i) {
        bulletTimeSteps[i].cameraOffset = i < anchors ? bullet->goCameras[i] : engine::Handle<engine::GameObject>();
        if (bulletTimeSteps[i].cameraOffset.Usable()) usableSteps_.push_back(static_cast<int>(i));
    }
    if (bullet != nullptr) {
        // A reused bullet starts again at the muzzle.
        if (engine::GameObject* warhead = bullet->BulletWarhead.Get())
            warhead->GetTransform()->SetPositionAndRotation(BirthPosition, BirthRotation);
        bullet->isFlying = false;
        bullet->TargetPoint = anchor->GetTransform()->GetPosition();
    }
}

// StepIndex counts within usableSteps_, not bulletTimeSteps: if the usable steps are 0 and 2,
// StepIndex 1 gives bulletTimeSteps[2]. The pointer leads into the vector, so resizing that list
// would invalidate it.
BulletTimeData* BulletTimeCamera::BulletStepData() {
    if (StepIndex < 0 || StepIndex >= static_cast<int>(usableSteps_.size())) return nullptr;
    return &bulletTimeSteps[static_cast<std::size_t>(usableSteps_[static_cast<std::size_t>(StepIndex)])];
}

// The size is cast to int before 1 is subtracted, so an empty list gives -1 and not a huge
// unsigned number.
bool BulletTimeCamera::HasNextStep() const { return StepIndex >= 0 && StepIndex < static_cast<int>(usableSteps_.size()) - 1; }

float BulletTimeCamera::TotalDistance() const {
    const engine::GameObject* anchor = TargetAnchor.Get();
    return anchor != nullptr ? engine::Vec3::Distance(BirthPosition, anchor->GetTransform()->GetPosition()) : 0.0f;
}

void BulletTimeCamera::StartEffect() {
    engine::Log::Info("显示子弹时间特效！");
    if (engine::GameObject* root = BulletRoot.Get()) root->SetActive(true);
    waitTimer = 0.0f;
    isTimeOut = false;
    running_ = true;
    // Means the time scale may still be changed by this shot. It is cleared when the shot ends,
    // while running_ stays set until StopEffect.
    shotOpen_ = true;
    // Without a usable step the shot ends on its first frame.
    if (usableSteps_.empty()) {
        SetEnabled(true);
        return;
    }
    EnterStep(0);
    engine::Camera* camera = mainCamera.Get();
    const BulletTimeData* step = BulletStepData();
    // The camera jumps to the first anchor here, so a first step with smoothed movement does not
    // start from the battle view.
    if (camera != nullptr && step != nullptr)
        camera->GetTransform()->SetPosition(step->cameraOffset->GetTransform()->GetPosition());
    if (WeaponBulletBulletTime* bullet = Bullet()) {
        const engine::Handle<WeaponBulletBulletTime> shot(bullet);
        // A delay of 0 waits for the end of the frame, so the bullet leaves after the camera has
        // been placed. The handle covers a bullet destroyed in between.
        StartRoutine(DelayRoutine(
            [shot] {
                if (WeaponBulletBulletTime* b = shot.Get()) b->Shot();
            },
            0.0f));
    }
    SetEnabled(true);
}

// An index outside the usable steps changes StepIndex but leaves the time scale as it was.
void BulletTimeCamera::EnterStep(int index) {
    StepIndex = index;
    BulletTimeData* step = BulletStepData();
    if (step == nullptr) return;
    step->ResetStep();
    engine::Time::SetTimeScale(step->flyTimeScale);
    const WeaponBulletBulletTime* bullet = Bullet();
    const float passed = bullet != nullptr ? engine::Vec3::Distance(BirthPosition, bullet->WarheadPosition()) : 0.0f;
    engine::Log::Info(engine::Format("进入第{0}个镜头，子弹飞行passed={1}/{2}", index + 1, passed, TotalDistance()));
}

void BulletTimeCamera::NextStep() {
    engine::Log::Info(engine::Format("进入下一阶段相机特效{0}->{1}", StepIndex + 1, StepIndex + 2));
    EnterStep(StepIndex + 1);
}

void BulletTimeCamera::Update() {
    if (!running_ || isTimeOut) return;
    BulletTimeData* step = BulletStepData();
    if (step == nullptr) return;
    const float total = TotalDistance();
    const WeaponBulletBulletTime* bullet = Bullet();
    const engine::Vec3 warhead = bullet != nullptr ? bullet->WarheadPosition() : BirthPosition;
    // Measured from the muzzle, not from the start of the step, so flyDistance values are
    // cumulative: with 5 and 12, the second step covers the 7 units after the first.
    step->FlyDistancePassed = engine::Vec3::Distance(BirthPosition, warhead);
    const engine::GameObject* anchor = TargetAnchor.Get();
    const bool arrived = anchor == nullptr || engine::Vec3::Distance(warhead, anchor->GetTransform()->GetPosition()) < kArrived;
    // The total distance and the arrival also finish a step, so a short shot cannot hang on a
    // flyDistance longer than its path.
    if (step->FlyDistancePassed >= step->flyDistance || step->FlyDistancePassed >= total || arrived) step->IsFinished = true;
}

void BulletTimeCamera::LateUpdate() {
    if (!running_ || isTimeOut) return;
    BulletTimeData* step = BulletStepData();
    if (step == nullptr) {
        EndBulletTime();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (engine::Camera* camera = mainCamera.Get()) {
        // The factor is a share of what remains, so the change slows as it nears the goal: from 60
        // to 30 with smoothing 5 and a frame of 0.02 s, the first frame gives 57 and the next
        // 54.3.
        camera->fieldOfView = engine::math::Lerp(camera->fieldOfView, step->fovDefault, step->smoothCameraFOV * dt);
        engine::Transform* view = camera->GetTransform();
        const engine::Transform* anchor = step->cameraOffset.Usable() ? step->cameraOffset->GetTransform() : nullptr;
        if (anchor != nullptr && !step->isCameraFixedPos)
            view->SetPosition(step->isCameraInstPos
                                  ? anchor->GetPosition()
                                  : engine::Vec3::Lerp(view->GetPosition(), anchor->GetPosition(), step->smoothCameraForward * dt));
        const WeaponBulletBulletTime* bullet = Bullet();
        // Looking at the warhead comes after the move, so it aims from this frame's position;
        // otherwise the camera takes the anchor's rotation.
        if (step->isCameraLookAt && bullet != nullptr)
            view->LookAt(bullet->WarheadPosition());
        else if (anchor != nullptr)
            view->SetRotation(anchor->GetRotation());
    }
    if (!step->IsFinished) return;
    // Only the last usable step reaches the wait below, and the camera keeps following its anchor
    // meanwhile.
    if (HasNextStep()) {
        NextStep();
        return;
    }
    waitTimer += dt;
    if (waitTimer < waitKilledTime) return;
    engine::Log::Info(engine::Format("子弹时间结束！{0}/{1}/{2}", StepIndex, waitTimer, waitKilledTime));
    EndBulletTime();
}

void BulletTimeCamera::EndBulletTime() {
    engine::Time::SetTimeScale(1.0f);
    isTimeOut = true;
    shotOpen_ = false;
    waitTimer = waitKilledTime;
    // Called last, with the state already settled: a handler that calls StopEffect finds shotOpen_
    // false and the time scale is not set a second time.
    OnTimeOut();
}

void BulletTimeCamera::StopEffect() {
    engine::Log::Info("停止子弹时间特效！");
    // An interrupted shot must not leave the battle slowed.
    if (shotOpen_) {
        shotOpen_ = false;
        engine::Time::SetTimeScale(1.0f);
    }
    running_ = false;
    SetEnabled(false);
}

void BulletTimeCamera::OnBulletArrived() {
    engine::Log::Info("子弹到达目标位置！");
    const WeaponArmPlayerData* hit = KillInfo.WeaponArmPlayerData.get();
    WeaponArmPlayer* weapon = hit != nullptr ? hit->WeaponArmPlayer.Get() : nullptr;
    if (weapon == nullptr) {
        engine::Log::Warning("击杀信息或武器属性为空错误！");
        return;
    }
    engine::Log::Info("播放敌人暴血特效！");
    weapon->PlayHitEffect(hit->HitEffectPrefab, hit->HitPoint, hit->HitNormal);
    engine::Log::Info("播放敌人死亡动画！");
    // Only a RoleEnemy gets the death action; for another kind of role, or none, the cast gives
    // null.
    if (auto* enemy = dynamic_cast<RoleEnemy*>(KillInfo.Role.Get())) enemy->ActionDeath();
}

void BulletTimeCamera::DelayDoAction(std::function<void()> action, float seconds) {
    StartRoutine(DelayRoutine(std::move(action), seconds));
}

// Both parameters are taken by value because the coroutine outlives the call: its frame keeps its
// own action and seconds, where references could dangle after the first wait.
engine::Routine BulletTimeCamera::DelayRoutine(std::function<void()> action, float seconds) {
    if (seconds <= 0.0001f)
        co_await engine::wait::EndOfFrame();
    else
        co_await engine::wait::Seconds(seconds);
    action();
}

}  // namespace battle
