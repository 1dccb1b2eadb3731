/*
 * Builds one weapon object for a mercenary, attaches it to the hand point, levels it at birth and
 * passes fire commands on to it. PreLoadObj has to succeed before Birth or Fire has an effect,
 * since both go through the weapon handle that it sets as its last step. The weapon id comes from
 * the mercenary's archive, while the level is looked up in the player's archive.
 */
#include "src/battle/WeaponControlMerc.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/battle/RoleMerc.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponOwnerBehaviour.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponControlMerc, "battle.WeaponControlMerc") {
    t.Field("weaponHand", &WeaponControlMerc::weaponHand);
}

namespace {

// Gives null when the owner is unset or is another kind of role, so callers test the result before
// using it.
RoleMerc* MercOf(const WeaponControlBase& control) { return dynamic_cast<RoleMerc*>(control.OwnerRole.Get()); }

// A gap anywhere between mercenary, archive and star record yields an empty id, which PreLoadObj
// takes as having no weapon to build.
std::string CurrentWeaponId(const RoleMerc* merc) {
    const auto& archive = merc != nullptr ? merc->DataArchive() : nullptr;
    const auto star = archive != nullptr ? archive->GetMercWeaponStarData() : nullptr;
    return star != nullptr ? star->WeaponID : std::string();
}

}  // namespace

void WeaponControlMerc::Awake() {
    if (!weaponHand.Usable()) engine::Log::Error("Missing weaponHand!");
}

void WeaponControlMerc::PreLoadObj() {
    // A live weapon is kept, so a repeated call builds no second one. A failed build leaves the
    // handle empty, and the next call tries again.
    if (WeaponArmPlayer.Alive()) return;
    RoleMerc* merc = MercOf(*this);
    const std::string weaponId = CurrentWeaponId(merc);
    if (weaponId.empty()) {
        engine::Log::Warning("佣兵武器ID为空错误！");
        return;
    }
    const auto star = core::GameHelper::Instance().GetWeaponStarData(weaponId, core::OnMiss::Quiet);
    if (star == nullptr || star->WeaponBaseData == nullptr) {
        engine::Log::Warning("佣兵未得到武器 id=" + weaponId);
        return;
    }
    auto weaponData = std::make_shared<data::WeaponData>();
    weaponData->UpdateData(star->WeaponBaseData.get());
    const auto* prefab = engine::Engine::Current()->GetResources().Load<engine::Template>("Weapons/" + weaponData->Prefab);
    if (merc != nullptr) merc->WeaponPrefab = prefab;
    engine::GameObject* object = prefab != nullptr ? engine::Instantiate(*prefab) : nullptr;
    auto* weapon = object != nullptr ? object->GetComponent<battle::WeaponArmPlayer>() : nullptr;
    if (weapon == nullptr) {
        engine::Log::Warning("佣兵未得到武器 id=" + weaponId);
        // The instance is already in the world here, so it has to be destroyed or it would stay
        // behind without a weapon component.
        if (object != nullptr) object->GetWorld()->Destroy(object);
        return;
    }
    // MercWeaponBehaviour reaches the mercenary and its shot target through this link; without it
    // the weapon refuses to fire.
    weapon->WeaponControl = this;
    weapon->OwnerBehaviour = std::make_unique<MercWeaponBehaviour>(weapon);
    if (engine::Transform* hand = weaponHand.Get()) object->SetParent(hand->GetGameObject(), false);
    weapon->SetWeaponData(weaponData);
    object->SetActive(false);
    // Set after the last failure return, so a live handle means a weapon that has its data and
    // behaviour.
    WeaponArmPlayer = weapon;
}

void WeaponControlMerc::Birth() {
    RoleMerc* merc = MercOf(*this);
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    if (weapon == nullptr || weapon->WeaponData() == nullptr) {
        engine::Log::Info("Missing weapon! " + CurrentWeaponId(merc));
        return;
    }
    const auto& archive = merc != nullptr ? merc->DataArchive() : nullptr;
    int level = 1;
    const auto& player = core::GameHelper::Instance().PlayerArchive;
    // The entry's level counts only while WeaponEquip is set: an equipped entry at level 7 gives
    // 7, and a missing entry leaves 1.
    if (archive != nullptr && archive->WeaponEquip && player != nullptr)
        if (const auto entry = player->GetWeaponDataArchiveById(archive->WeaponSeqID)) level = entry->Level;
    data::WeaponData& config = *weapon->WeaponData();
    config.SetEquipLevel(level);
    if (archive != nullptr) {
        config.AddMercBonus(&archive->TotalData());
        if (const auto record = core::GameHelper::Instance().GetMercData(*archive, core::OnMiss::Log))
            config.P1AttackMultiplier(record->AtkDiscount);
    }
    engine::GameObject* object = weapon->GetGameObject();
    object->SetActive(true);
    if (const engine::Transform* hand = weaponHand.Get())
        object->GetTransform()->SetPositionAndRotation(hand->GetPosition(), hand->GetRotation());
}

bool WeaponControlMerc::Fire() {
    battle::WeaponArmPlayer* weapon = WeaponArmPlayer.Get();
    return weapon != nullptr && weapon->Fire();
}

}  // namespace battle
