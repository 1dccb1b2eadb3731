/*
 * Sets off an explosion at an enemy's position when its HpDamage reports damage and it is dead.
 * Start hooks the damage and birth events of the components on the same object, OnTakeDamage lets
 * one report per life through to Death, and the birth event clears the flag for the next life.
 * OnDestroy unhooks from whichever of the two still exists.
 */
#include "src/battle/ExplodeBody.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/battle/ExplosionDamage.h"
#include "src/battle/HpDamage.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/RoleData.h"
#include "src/data/RoleSkinData.h"

namespace battle {

LS_REGISTER_COMPONENT(ExplodeBody, "battle.ExplodeBody") {
    t.Field("explosion", &ExplodeBody::explosion);
    t.Field("sendDamage", &ExplodeBody::sendDamage);
}

void ExplodeBody::Start() {
    // Subscribed after the enemy's own rule, so the death is known when this runs.
    if (auto* hp = GetComponent<HpDamage>()) {
        hpDamage = hp;
        hp->OnTakeDamage.Add(this, &ExplodeBody::OnTakeDamage);
    }
    if (auto* enemy = GetComponent<RoleEnemy>()) {
        roleEnemy = enemy;
        enemy->OnBirthDone.Add(this, &ExplodeBody::ResetExploded);
    }
    const core::GameHelper& helper = core::GameHelper::Instance();
    // The level's value replaces the registered sendDamage; without role data or a current level
    // the registered one stays.
    if (helper.PlayerArchive != nullptr && helper.PlayerArchive->RoleData() != nullptr)
        if (const auto level = helper.GetCurrentLevelData()) sendDamage = level->ExplodeOilDrum;
}

void ExplodeBody::OnDestroy() {
    if (HpDamage* hp = hpDamage.Get()) hp->OnTakeDamage.Remove(this, &ExplodeBody::OnTakeDamage);
    if (RoleEnemy* enemy = roleEnemy.Get()) enemy->OnBirthDone.Remove(this, &ExplodeBody::ResetExploded);
}

void ExplodeBody::OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& data) {
    const HpDamage* hp = hpDamage.Get();
    if (hp == nullptr || !hp->IsDead() || exploded) return;
    // Set before the blast is spawned, so a further damage report on the dead body, even one
    // raised during Death, ends at the check above.
    exploded = true;
    Death(data);
}

void ExplodeBody::Death(const std::shared_ptr<WeaponArmPlayerData>& data) {
    const engine::Transform* self = GetTransform();
    ExplosionDamage* blast = ExplosionDamage::Spawn(explosion, self->GetPosition(), self->GetRotation());
    if (blast == nullptr) return;
    const RoleEnemy* enemy = roleEnemy.Get();
    const auto skin = enemy != nullptr ? enemy->RoleSkinData() : nullptr;
    blast->ShakeCamera = skin != nullptr && data::RoleData::IsExplodingType(skin->RoleType);
    blast->SourceWeapon = data != nullptr ? data->WeaponArmPlayer : engine::Handle<WeaponArmPlayer>();
    blast->SetBaseDamage(static_cast<float>(sendDamage));
    blast->SetExplosionPrefab(explosion);
    // Comes last, since the blast has to carry its weapon, damage and template before it is armed.
    blast->DelayToExplode(0.0f);
}

}  // namespace battle
