/*
 * Decides for each kind of owner whether a fire command becomes a shot, then casts the rays,
 * reports hits to the weapon and launches bullet objects. TryFire is the entry point: the player's
 * version depends on the cooldown and casts from the main camera, the mercenary's needs a shot
 * target, and the enemy's either cuts with a knife or casts one ray at the player. A ray's hit
 * goes to HitDamage before its bullet is launched.
 */
#include "src/battle/WeaponOwnerBehaviour.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Transform.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponBulletPlayer.h"
#include "src/battle/WeaponControlBase.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleControl.h"
#include "src/data/WeaponData.h"

namespace battle {

WeaponOwnerBehaviour::WeaponOwnerBehaviour(battle::WeaponArmPlayer* weapon) : weapon_(weapon) {}

void WeaponOwnerBehaviour::SetWeaponArmPlayer(battle::WeaponArmPlayer* weapon) { weapon_ = weapon; }

namespace {

// Missing data counts as empty. Warheads and Reach read the data without a test of their own, so
// this check has to come before them.
bool IsEmpty(const WeaponArmPlayer& weapon) {
    return weapon.WeaponData() == nullptr || weapon.WeaponData()->IsEmptyWeapon();
}

int Warheads(const WeaponArmPlayer& weapon) { return weapon.WeaponData()->EquipP12Warhead(); }

float Reach(const WeaponArmPlayer& weapon) { return weapon.WeaponData()->P13AttkDist; }

RolePlayer* ThePlayer() {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    return ui != nullptr ? ui->GetRolePlayer() : nullptr;
}

// The mark at the crosshair of a player's shot that hit.
void ShowHitMarker(const WeaponArmPlayerData& record) {
    const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
    if (battle_ui::PanelBattleControl* panel = ui != nullptr ? ui->panelBattleControl.Get() : nullptr) panel->ShowHitMarker(record);
}

}  // namespace

// The ray of a mercenary or enemy shot starts where its bullet starts; without a bullet
// template it starts at the bullet's birth point.
void WeaponOwnerBehaviour::CastFromBullet(battle::WeaponArmPlayer& weapon, const engine::Vec3& origin,
                                          const engine::Vec3& direction, bool spread) {
    // GetBullet is given a point, not a direction. For a mercenary at origin (1,0,0) aiming at
    // (4,0,0), the direction is (3,0,0) and the sum is the aim point again.
    WeaponBulletPlayer* bullet = weapon.GetBullet(origin + direction);
    engine::Vec3 start = origin;
    engine::Vec3 forward = direction;
    if (bullet != nullptr) {
        start = bullet->GetTransform()->GetPosition();
        forward = bullet->GetTransform()->Forward();
    }
    // The spread turns the ray after the bullet has been placed, so the bullet needs DamagePoint
    // below to learn where the ray really ended.
    if (spread) forward = weapon.AccuracyDirection(forward);
    const float reach = Reach(weapon);
    const auto hit = engine::Physics::RayCast(start, forward, reach, weapon.GetShotIgnore());
    // The direction may have any length, as the mercenary passes a difference of two points.
    // Normalizing it puts the end of a miss exactly at reach: 50 away for a reach of 50, not 150
    // for a direction of length 3.
    engine::Vec3 end = start + forward.Normalized() * reach;
    if (hit.has_value()) {
        weapon.HitDamage(*hit);
        end = hit->point;
    }
    if (bullet != nullptr) {
        bullet->DamagePoint = end;
        bullet->Shot();
    }
}

// --- player ---

bool PlayerGunFireMode::TryFire() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    // The refusals come before the cooldown is restarted, so a refused call does not delay the
    // next shot. Past this line the result is true whether or not a ray hits.
    if (weapon == nullptr || IsEmpty(*weapon) || !weapon->IsFireCoolDown()) return false;
    weapon->UpdateCrick();
    weapon->FireCoolDown();
    FireShots();
    weapon->MakeMuzzle();
    weapon->HideRocket();
    weapon->MakeSound();
    return true;
}

void PlayerGunFireMode::FireShots() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    const engine::Camera* camera = engine::Camera::Main();
    if (weapon == nullptr || camera == nullptr) return;
    const engine::Transform* view = camera->GetTransform();
    const float reach = Reach(*weapon);
    // Each warhead draws its own spread and casts its own ray, so 8 warheads can cause up to 8
    // separate hits.
    for (int i = 0; i < Warheads(*weapon); ++i) {
        const engine::Vec3 origin = view->GetPosition();
        const engine::Vec3 direction = weapon->AccuracyDirection(view->Forward());
        const auto hit = engine::Physics::RayCast(origin, direction, reach, weapon->GetShotIgnore());
        if (hit.has_value()) {
            const auto record = weapon->HitDamage(*hit);
            if (record != nullptr) ShowHitMarker(*record);
            weapon->JumpShell();
            // A hit that started bullet time launches no ordinary bullet for this warhead; the
            // loop goes on with the next one.
            if (record != nullptr && record->InBulletTime) continue;
        }
        // Without a bullet prefab the hit above still counts, and just the flying bullet is left
        // out.
        if (!weapon->goBulletPrefab.IsSet()) continue;
        const engine::Vec3 target = hit.has_value() ? hit->point : origin + direction * reach;
        if (WeaponBulletPlayer* bullet = weapon->GetBullet(target)) bullet->Shot();
    }
}

// --- mercenary ---

bool MercWeaponBehaviour::TryFire() {
    // FireShots has already tested the weapon for null, so a true result lets the effects use it
    // directly, and a false one skips them.
    if (!FireShots()) return false;
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    weapon->MakeMuzzle();
    weapon->HideRocket();
    weapon->MakeSound();
    return true;
}

bool MercWeaponBehaviour::FireShots() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    if (weapon == nullptr || IsEmpty(*weapon)) return false;
    const WeaponControlBase* control = weapon->WeaponControl.Get();
    // The target belongs to the mercenary, found through the weapon's control and its owner. An
    // owner of another kind makes the shot fail.
    auto* merc = control != nullptr ? dynamic_cast<RoleMerc*>(control->OwnerRole.Get()) : nullptr;
    if (merc == nullptr || !merc->HasShotTarget()) return false;
    const engine::Vec3 point = merc->ShotPoint();
    const engine::Transform* birth = weapon->bulletBirthPoint.Get();
    // The weapon's own position stands in for a missing birth point. The offset is added in world
    // axes in both cases, so it does not turn with the weapon.
    const engine::Vec3 origin =
        (birth != nullptr ? birth->GetPosition() : weapon->GetTransform()->GetPosition()) + weapon->bulletBirthOffset;
    for (int i = 0; i < Warheads(*weapon); ++i) CastFromBullet(*weapon, origin, point - origin, true);
    return true;
}

// --- enemy ---

bool EnemyWeaponBehaviour::TryFire() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    if (weapon == nullptr || IsEmpty(*weapon)) return false;
    // A knife swing counts as fired even when the player is out of reach, and it makes no muzzle
    // flash.
    if (weapon->WeaponData()->IsKnife()) {
        MeleeCutPlayer();
        return true;
    }
    if (weapon->goBulletPrefab.IsSet()) FireShots();
    weapon->MakeMuzzle();
    return true;
}

void EnemyWeaponBehaviour::FireShots() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    RolePlayer* player = ThePlayer();
    if (weapon == nullptr || player == nullptr) return;
    const engine::Vec3 point = player->GetRandomDamagePoint();
    WeaponBulletPlayer* bullet = weapon->GetBullet(point);
    // Unlike CastFromBullet, this needs the bullet: its placement gives the start and direction of
    // the ray, so without one there is no ray and no damage.
    if (bullet == nullptr) return;
    const engine::Vec3 start = bullet->GetTransform()->GetPosition();
    const engine::Vec3 forward = bullet->GetTransform()->Forward();
    const float reach = Reach(*weapon);
    const auto hit = engine::Physics::RayCast(start, forward, reach, weapon->GetShotIgnore());
    if (hit.has_value()) {
        weapon->HitDamage(*hit);
        bullet->DamagePoint = hit->point;
    } else {
        bullet->DamagePoint = start + forward * reach;
    }
    bullet->Shot();
    // The warning follows the launch of a rocket whether its ray hit or missed.
    if (weapon->WeaponData()->IsRpg()) {
        const auto* ui = battle_ui::BattleUIController::CurBattleUIController();
        if (battle_ui::PanelBattleControl* panel = ui != nullptr ? ui->panelBattleControl.Get() : nullptr)
            panel->ShowRPGWarning();
    }
}

void EnemyWeaponBehaviour::MeleeCutPlayer() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    RolePlayer* player = ThePlayer();
    if (weapon == nullptr || player == nullptr) return;
    const engine::Vec3 from = weapon->GetTransform()->GetPosition();
    const engine::Vec3 to = player->GetTransform()->GetPosition();
    // The distance runs between the two transforms' positions, and a player exactly at reach is
    // still cut: with a reach of 2, a distance of 2 hits and 2.1 does not.
    if (engine::Vec3::Distance(from, to) > Reach(*weapon)) return;
    weapon->CutDamage(player->GetGameObject(), to, (to - from).Normalized());
}

void EnemyWeaponBehaviour::MakeMuzzleOnly() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer();
    if (weapon == nullptr || IsEmpty(*weapon) || weapon->WeaponData()->IsKnife()) return;
    weapon->MakeMuzzle();
}

}  // namespace battle
