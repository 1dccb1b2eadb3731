/*
 * Moves a pooled bullet from its birth to its death and, for warheads, spawns the blast. A use
 * runs Birth, then Shot, then Update each frame until a flight method or a collision calls Death,
 * which explodes if asked and fires OnDeadEvent. The weapon's data picks the kind of flight, so
 * WeaponArmPlayer must be set before Shot. DamagePoint is the target in flight and the blast
 * position at the end.
 */
#include "src/battle/WeaponBulletPlayer.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/ExplosionDamage.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponControlBase.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/WeaponData.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponBulletBase, "battle.WeaponBulletBase") {}
LS_REGISTER_COMPONENT(WeaponBulletPlayer, "battle.WeaponBulletPlayer") {
    t.Field("warheadLayerDelay", &WeaponBulletPlayer::warheadLayerDelay);
}

namespace {

// MoveTowards never overshoots and stops on the target itself, so this slack only has to absorb
// rounding.
constexpr float kArrived = 0.01f;
// An enemy's grenade lands and waits before it blasts, so the player can see it coming.
constexpr float kEnemyGrenadeDelay = 3.0f;

const data::WeaponData* DataOf(const WeaponArmPlayer* weapon) {
    return weapon != nullptr ? weapon->WeaponData().get() : nullptr;
}

bool IsStraight(const data::WeaponData& data) { return data.IsWeaponTypes4() || data.IsKnife2(); }

// Null until the player's archive and its role data are loaded; Explode then deals 0 with a
// warhead.
std::shared_ptr<data::LevelData> LoadedLevelData() {
    const core::GameHelper& helper = core::GameHelper::Instance();
    if (helper.PlayerArchive == nullptr || helper.PlayerArchive->RoleData() == nullptr) return nullptr;
    return helper.GetCurrentLevelData();
}

}  // namespace

// Clears what the last use left in the body, since leftover speed would add to the next rocket's
// launch. The rotation is reset too, so a direction has to be given after this call.
void WeaponBulletPlayer::Birth(const engine::Vec3& position) {
    flyTime = 0.0f;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->isKinematic = false;
        body->velocity = engine::Vec3::Zero();
        body->angularVelocity = engine::Vec3::Zero();
    }
    GetGameObject()->SetActive(true);
    GetTransform()->SetPositionAndRotation(position, engine::Quat::Identity());
}

void WeaponBulletPlayer::Shot() {
    const data::WeaponData* data = DataOf(WeaponArmPlayer.Get());
    if (data == nullptr) return;
    if (IsStraight(*data) || data->IsGrenade())
        isFlying = true;
    else if (data->IsRpg())
        LaunchRocket();
}

// The push goes along the object's forward axis, so the bullet must be turned to its target before
// Shot. Without weapon data the force is 0.
void WeaponBulletPlayer::LaunchRocket() {
    const data::WeaponData* data = DataOf(WeaponArmPlayer.Get());
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(GetTransform()->Forward() * (data != nullptr ? data->EquipP9BulletSpeed() : 0.0f));
    isFlying = true;
}

void WeaponBulletPlayer::Update() {
    if (!isFlying) return;
    const data::WeaponData* data = DataOf(WeaponArmPlayer.Get());
    if (data == nullptr) return;
    const float dt = engine::Time::DeltaTime();
    if (IsStraight(*data))
        FlyStraight(dt);
    else if (data->IsRpg())
        FlyRocket(dt);
    else if (data->IsGrenade())
        FlyShell(dt);
}

// Arrival is tested before the move, so a bullet that reaches the point is still seen there for
// one frame. It dies without a blast, on arrival or when its lifetime runs out.
void WeaponBulletPlayer::FlyStraight(float dt) {
    const battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    engine::Transform* self = GetTransform();
    if (engine::Vec3::Distance(self->GetPosition(), DamagePoint) <= kArrived) {
        Death(false);
        return;
    }
    // A configured speed of 500 gives 100 units per second, or 2 units in a frame of 0.02 s.
    self->SetPosition(engine::Vec3::MoveTowards(self->GetPosition(), DamagePoint,
                                                weapon->WeaponData()->EquipP9BulletSpeed() / 5.0f * dt));
    flyTime += dt;
    if (flyTime >= weapon->bulletLifeTime) Death(false);
}

// A rocket does not steer for DamagePoint; it flies on until it hits something or its lifetime
// ends, and then explodes where it is.
void WeaponBulletPlayer::FlyRocket(float dt) {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    flyTime += dt;
    // From this age on the call repeats every frame; with the default delay of 0.4 s it starts at
    // the first frame at or past that time.
    if (flyTime >= warheadLayerDelay) weapon->ResetWarheadLayer(this);
    if (flyTime >= weapon->bulletLifeTime) {
        DamagePoint = GetTransform()->GetPosition();
        Death(true);
        return;
    }
    const float acceleration = weapon->WeaponData()->EquipP10BulletSpeedAcc();
    // A positive value is used as the speed along the nose and replaces the velocity each frame,
    // so the launch force no longer counts. At 0 the body keeps the motion physics gives it.
    if (acceleration > 0.0f)
        if (auto* body = GetComponent<engine::Rigidbody>()) body->velocity = GetTransform()->Forward() * acceleration;
}

// Unlike a straight bullet, a grenade explodes both on arrival and at the end of its lifetime, in
// the air if need be.
void WeaponBulletPlayer::FlyShell(float dt) {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    engine::Transform* self = GetTransform();
    if (engine::Vec3::Distance(self->GetPosition(), DamagePoint) <= kArrived) {
        DamagePoint = self->GetPosition();
        Death(true);
        return;
    }
    // The divisor is ten times that of a straight bullet: a configured speed of 500 gives 10 units
    // per second here.
    self->SetPosition(engine::Vec3::MoveTowards(self->GetPosition(), DamagePoint,
                                                weapon->WeaponData()->EquipP9BulletSpeed() / 50.0f * dt));
    flyTime += dt;
    if (flyTime >= warheadLayerDelay) weapon->ResetWarheadLayer(this);
    if (flyTime >= weapon->bulletLifeTime) {
        DamagePoint = self->GetPosition();
        Death(true);
    }
}

// Contacts count only for IsWeaponType8 weapons in flight; other bullets pass through this without
// effect. The contact point replaces the aimed one, so the blast sits where the warhead struck.
void WeaponBulletPlayer::OnCollisionEnter(const engine::Collision& collision) {
    const data::WeaponData* data = DataOf(WeaponArmPlayer.Get());
    if (data == nullptr || !data->IsWeaponType8() || !isFlying) return;
    DamagePoint = collision.point;
    Death(true);
}

// The blast comes before the handler, because Explode still needs this bullet's weapon and
// DamagePoint. An Explode that gives up early does not stop the hand-back.
void WeaponBulletPlayer::Death(bool explode) {
    ++deaths;
    if (explode) {
        ++explosions;
        Explode();
    }
    flyTime = 0.0f;
    // Taken first: the handler may hand the bullet to its next user.
    auto done = std::move(OnDeadEvent);
    OnDeadEvent = nullptr;
    if (done) done(TargetObject, GetGameObject());
}

void WeaponBulletPlayer::Explode() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    const data::WeaponData* data = DataOf(weapon);
    if (weapon == nullptr || data == nullptr) return;
    const WeaponControlBase* control = weapon->WeaponControl.Get();
    const bool friendly = control != nullptr && control->IsFriendShipWeapon();
    // Only a grenade from neither the player nor a mercenary waits; a friendly grenade and every
    // rocket blast at once.
    const float delay = data->IsGrenade() && !friendly ? kEnemyGrenadeDelay : 0.0f;
    float damage = data->EquipP1Attack();
    // For these weapons the level's figure replaces the weapon's attack, chosen by side and by
    // grenade or rocket.
    if (data->IsRpg2Grenade()) {
        const auto level = LoadedLevelData();
        damage = 0.0f;
        if (level != nullptr && data->IsGrenade())
            damage = static_cast<float>(friendly ? level->PlayerExplodeGrenade : level->EnemyExplodeGrenade);
        else if (level != nullptr)
            damage = static_cast<float>(friendly ? level->PlayerExplodeRpg : level->EnemyExplodeRpg);
    }
    // Done before the template check, so the target mark goes away even when no blast can be
    // spawned.
    weapon->HideDecal();
    if (!weapon->goExplosionPrefab.IsSet()) {
        engine::Log::Warning("武器未设定爆炸prefab错误！" + weapon->weaponId);
        return;
    }
    ExplosionDamage* blast = ExplosionDamage::Spawn(weapon->goExplosionPrefab, DamagePoint, engine::Quat::Identity());
    if (blast == nullptr) return;
    blast->ShakeCamera = true;
    // Warheads deal the level's damage raw, credited to no weapon.
    blast->SourceWeapon = nullptr;
    blast->SetHitLayers(weapon->GetShotIgnore());
    blast->SetBaseDamage(damage);
    blast->DelayToExplode(delay);
    blast->SetExplosionPrefab(weapon->goExplosionPrefab);
}

}  // namespace battle
