/*
 * Keeps one of a battle's views running and matches the battle view's picture to the player's
 * graphics quality. SwitchCamera records the requested view, stops the other three and starts that
 * one through its handle; a view whose handle is empty is passed over. KillCameraTarget has to be
 * set before the switch to the kill view, which copies it just before starting. Quality is applied
 * once in Awake and again at each settings change, until OnDestroy ends the subscription.
 */
#include "src/battle/CameraManager.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ImageEffect.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/BulletTimeCamera.h"
#include "src/battle/CameraShakeExplode.h"
#include "src/battle/CameraShakeShot.h"
#include "src/battle/EnemyPoseCamera.h"
#include "src/battle/KillCamera.h"
#include "src/core/GameHelper.h"

namespace battle {

// currentCameraType and KillCameraTarget are not registered: they belong to the running battle,
// while the fields here are set on the scene object.
LS_REGISTER_COMPONENT(CameraManager, "battle.CameraManager") {
    t.Field("ShotShake", &CameraManager::ShotShake);
    t.Field("battleCamera", &CameraManager::battleCamera);
    t.Field("bulletTimeCamera", &CameraManager::bulletTimeCamera);
    t.Field("killCamera", &CameraManager::killCamera);
    t.Field("enemyPoseCamera", &CameraManager::enemyPoseCamera);
    t.Field("ShotShakeAngle", &CameraManager::ShotShakeAngle);
    t.Field("ShotShakeRecover", &CameraManager::ShotShakeRecover);
    t.Field("ExplodShakeMinDistance", &CameraManager::ExplodShakeMinDistance);
    t.Field("ExplodShakeMaxDistance", &CameraManager::ExplodShakeMaxDistance);
    t.Field("ExplodShakeMinRotate", &CameraManager::ExplodShakeMinRotate);
    t.Field("ExplodShakeMaxRotate", &CameraManager::ExplodShakeMaxRotate);
    t.Field("ExplodShakeSpeed", &CameraManager::ExplodShakeSpeed);
    t.Field("ExplodShakeMultiplier", &CameraManager::ExplodShakeMultiplier);
    t.Field("ExplodShakeNumber", &CameraManager::ExplodShakeNumber);
}

engine::Handle<CameraManager> CameraManager::sharedInstance;

namespace {

constexpr const char* kColorGrading = "ColorGrading";
constexpr const char* kAntialiasing = "Antialiasing";
// Read by the window's renderer: the sun's shadows and the distance haze.
constexpr const char* kShadows = "Shadows";
constexpr const char* kFog = "Fog";
// How far the battle camera draws at each quality, in metres.
constexpr float kDrawnDistance[] = {150.0f, 250.0f, 400.0f};
// The shadows' detail at each quality that draws them (the renderer's shadow map: 1024 texels
// square at half, 2048 at full).
constexpr float kShadowDetail[] = {0.0f, 0.5f, 1.0f};

}  // namespace

CameraManager* CameraManager::Instance() {
    // The handle is kept between calls and searched for again once it is no longer usable, as when
    // the manager it held was destroyed. Without a running engine there is no world to search, so
    // the stored handle alone answers.
    if (!sharedInstance.Usable() && engine::Engine::Current() != nullptr)
        sharedInstance = engine::World::Current().FindFirst<CameraManager>();
    return sharedInstance.Get();
}

void CameraManager::Awake() {
    core::GameHelper::Instance().OnSettingsChanged.Add(this, &CameraManager::ApplyGraphicsQuality);
    ApplyGraphicsQuality();
}

void CameraManager::OnDestroy() {
    // The helper is a shared instance that can outlive this manager; without the removal a later
    // settings change could call into a destroyed object.
    core::GameHelper::Instance().OnSettingsChanged.Remove(this, &CameraManager::ApplyGraphicsQuality);
}

void CameraManager::SwitchCamera(SwitchCameraType type) {
    // Stored before any view is touched and whatever the handles hold, so IsEnemyPoseCamera
    // reports the view asked for, even when that view is absent.
    currentCameraType = type;
    engine::Log::Info(engine::Format("切换镜头类型={0}", type));
    BulletTimeCamera* bulletTime = bulletTimeCamera.Get();
    EnemyPoseCamera* enemyPose = enemyPoseCamera.Get();
    switch (type) {
        case SwitchCameraType::PlayerCamera:
            EnableBattleCamera(true);
            if (bulletTime != nullptr) bulletTime->StopEffect();
            EnableKillCamera(false);
            if (enemyPose != nullptr) enemyPose->StopEffect();
            break;
        case SwitchCameraType::BulletTimeCamera:
            EnableBattleCamera(false);
            if (bulletTime != nullptr) bulletTime->StartEffect();
            EnableKillCamera(false);
            if (enemyPose != nullptr) enemyPose->StopEffect();
            break;
        case SwitchCameraType::KillCamera:
            EnableBattleCamera(false);
            if (bulletTime != nullptr) bulletTime->StopEffect();
            EnableKillCamera(true);
            if (enemyPose != nullptr) enemyPose->StopEffect();
            break;
        case SwitchCameraType::EnemyPoseCamera:
            EnableBattleCamera(false);
            if (bulletTime != nullptr) bulletTime->StopEffect();
            EnableKillCamera(false);
            if (enemyPose != nullptr) enemyPose->StartEffect();
            break;
    }
}

void CameraManager::EnableBattleCamera(bool on) {
    BattleCamera* view = battleCamera.Get();
    if (view == nullptr) return;
    if (on) {
        view->RestorePoint();
        view->StartEffect();
    } else {
        // Saving comes before stopping, as restoring comes before starting. This branch runs on
        // each switch to another view, also from one close-up to the next, so SavePoint may be
        // called several times before one RestorePoint.
        view->SavePoint();
        view->StopEffect();
    }
}

void CameraManager::EnableKillCamera(bool on) {
    KillCamera* view = killCamera.Get();
    if (view == nullptr) return;
    if (on) {
        view->destPoint = KillCameraTarget;
        view->StartEffect();
    } else {
        view->StopEffect();
    }
}

CameraShakeExplode* CameraManager::GetCameraShakeExplode() const {
    const BattleCamera* view = battleCamera.Get();
    engine::GameObject* root = view != nullptr ? view->CameraRoot() : nullptr;
    return root != nullptr ? root->GetComponent<CameraShakeExplode>() : nullptr;
}

void CameraManager::ApplyGraphicsQuality() {
    const auto& archive = core::GameHelper::Instance().PlayerArchive;
    // Without an archive or role data the lowest quality, 0, applies.
    const int quality = archive != nullptr && archive->RoleData() != nullptr ? archive->RoleData()->GraphQuality : 0;
    const BattleCamera* view = battleCamera.Get();
    if (view == nullptr) return;
    // Quality 1, for example, turns on colour grading, fog and shadows at detail 0.5, turns
    // antialiasing off and draws to 250 m.
    for (engine::ImageEffect* effect : view->GetGameObject()->GetComponents<engine::ImageEffect>()) {
        if (effect->kind == kColorGrading) effect->SetEnabled(quality == 1 || quality == 2);
        if (effect->kind == kAntialiasing) effect->SetEnabled(quality == 2);
        if (effect->kind == kShadows) {
            effect->SetEnabled(quality == 1 || quality == 2);
            effect->intensity = kShadowDetail[std::clamp(quality, 0, 2)];
        }
        if (effect->kind == kFog) effect->SetEnabled(true);
    }
    // The clamp keeps the index inside the table for any stored number: 5 would read the last
    // entry, 400 m, and -1 the first, 150 m.
    if (auto* camera = view->GetComponent<engine::Camera>()) camera->farClipPlane = kDrawnDistance[std::clamp(quality, 0, 2)];
}

}  // namespace battle
