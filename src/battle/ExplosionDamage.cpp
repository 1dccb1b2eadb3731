/*
 * Runs a pooled explosion from spawning to its return to the pool. Spawn fetches and places the
 * object, the caller then sets damage, weapon and shake and arms it, and Update counts the delay
 * down to a single blast. The blast books the return through a TriggerTimer and sends one hit
 * record per damageable collider to HpDamage::TakeDamage. The object finds its way back through
 * explosionPrefab, so the spawner has to set that before lifeTime has run out.
 */
#include "src/battle/ExplosionDamage.h"

#include <cmath>
#include <limits>

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/ParticleEffect.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/CameraManager.h"
#include "src/battle/CameraShakeExplode.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle_ui/PanelSkillMerc.h"
#include "src/core/TriggerTimer.h"
#include "src/data/RoleSkinData.h"
#include "src/core/Sounds.h"

namespace battle {

LS_REGISTER_COMPONENT(ExplosionDamage, "battle.ExplosionDamage") {
    t.Field("explosionRadius", &ExplosionDamage::explosionRadius);
    t.Field("baseDamage", &ExplosionDamage::baseDamage);
    t.Field("lifeTime", &ExplosionDamage::lifeTime);
}

void ExplosionDamage::DelayToExplode(float seconds) {
    explodeDelay = seconds;
    waitingExplode = true;
    explodeElapsed = 0.0f;
}

// Rounds down after scaling: with factor 1 and base 100, distance 4 gives 25 and distance 3 gives
// 33. At distance 0 the minimum of 0.1 applies and the result is 1000.
int ExplosionDamage::DamageAt(float factor, float base, float distance) {
    const float d = std::max(distance, kMinDistance);
    const float value = std::floor(factor * (base * (1.0f / d)));
    // Float limits of int: the largest float below 2^31 and -2^31 itself.
    constexpr float kIntMax = 2147483520.0f;
    constexpr float kIntMin = -2147483648.0f;
    // Only NaN differs from itself. It has to be caught here, because it would pass both range
    // checks below and converting it to int is undefined.
    if (!(value == value)) return 0;
    // Clamped before the cast, since converting a float outside the range of int is undefined.
    if (value >= kIntMax) return std::numeric_limits<int>::max();
    if (value <= kIntMin) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

ExplosionDamage* ExplosionDamage::Spawn(const engine::TemplateRef& prefab, const engine::Vec3& position,
                                        const engine::Quat& rotation) {
    // Spawn resets no field of the component itself, so the caller sets every value that matters
    // for this blast.
    BattlePoolManager* pools = BattlePoolManager::Instance();
    if (!prefab.IsSet() || pools == nullptr) return nullptr;
    engine::GameObject* object = pools->GetExplodePool(prefab).Spawn(prefab, position, rotation);
    if (object == nullptr) return nullptr;
    object->SetActive(true);
    object->GetTransform()->SetPositionAndRotation(position, rotation);
    return object->GetComponent<ExplosionDamage>();
}

void ExplosionDamage::Update() {
    if (!waitingExplode) return;
    explodeElapsed += engine::Time::DeltaTime();
    // With a delay of 0 this lets the blast through at the first Update after arming, even if the
    // frame time is 0.
    if (explodeElapsed < explodeDelay) return;
    // Cleared before the blast, so it happens once until DelayToExplode arms the object again.
    waitingExplode = false;
    if (ShakeCamera) ShakeOnShot();
    ExplodeNow();
}

void ExplosionDamage::ShakeOnShot() {
    CameraManager* cameras = CameraManager::Instance();
    CameraShakeExplode* shake = cameras != nullptr ? cameras->GetCameraShakeExplode() : nullptr;
    // Without a camera manager or shake component only the shake is dropped; the blast still
    // follows.
    if (shake == nullptr) return;
    shake->StartShakingRandom(cameras->ExplodShakeMinDistance, cameras->ExplodShakeMaxDistance,
                              cameras->ExplodShakeMinRotate, cameras->ExplodShakeMaxRotate, cameras->ExplodShakeSpeed,
                              cameras->ExplodShakeMultiplier, cameras->ExplodShakeNumber);
}

void ExplosionDamage::ExplodeNow() {
    if (auto* particles = GetComponent<engine::ParticleEffect>()) particles->Restart();

    auto* timer = GetGameObject()->GetOrAddComponent<core::TriggerTimer>();
    // One handler per blast: set, not added, or the N-th blast would release N times.
    timer->OnTriggerDone.Set(nullptr);
    timer->OnTriggerDone.Add(this, &ExplosionDamage::ReleaseToPoolHandler);
    timer->RunTrigger(GetGameObject(), lifeTime);

    const engine::Vec3 center = GetTransform()->GetPosition();
    core::sounds::PlayAt(core::sounds::kExplosion, center);
    // SetHitLayers turns hitAllLayers off, and from then on only hitLayers count.
    const auto colliders =
        engine::Physics::OverlapSphere(center, explosionRadius, hitAllLayers ? engine::LayerMask::All() : hitLayers);
    for (engine::Collider* collider : colliders) {
        engine::GameObject* target = collider->GetGameObject();
        auto* hp = target->GetComponent<HpDamage>();
        if (hp == nullptr) continue;
        // Targets without a RoleBase keep the plain factor of 1.
        float factor = 1.0f;
        if (const auto* role = target->GetComponent<RoleBase>()) {
            const auto skin = role->RoleSkinData();
            factor = battle_ui::PanelSkillMerc::ApplySkillEffect(
                data::RoleType::Identity, skin != nullptr ? skin->RoleType : data::RoleType::Identity);
        }
        // A new record for each hit, because HpDamage keeps the pointer as its last hit; a shared
        // one would change under earlier targets.
        auto record = std::make_shared<WeaponArmPlayerData>();
        record->WeaponArmPlayer = SourceWeapon;
        // The overlap decides who is hit, but the falloff uses the target's origin. An origin 12
        // away with base 100 and factor 1 still takes 8, even when the radius is 10.
        record->Damage = DamageAt(factor, baseDamage, engine::Vec3::Distance(center, target->GetTransform()->GetPosition()));
        record->DamageType = DamageType::DamageExplode;
        record->HitTarget = target;
        record->HitPoint = target->GetTransform()->GetPosition();
        record->HitNormal = engine::Vec3::Up();
        // A block killed here only arms its own explosion, which blasts from its own Update, so
        // chain reactions do not nest inside this loop.
        hp->TakeDamage(record);
    }
}

void ExplosionDamage::ReleaseToPoolHandler(engine::GameObject*, engine::GameObject*) { ReleaseToPool(); }

void ExplosionDamage::ReleaseToPool() {
    BattlePoolManager* pools = BattlePoolManager::Instance();
    // The template is the pool's key: without it there is no pool to return to, and the object
    // stays where it is.
    if (!explosionPrefab.IsSet() || pools == nullptr) return;
    pools->GetExplodePool(explosionPrefab).Release(GetGameObject());
}

}  // namespace battle
