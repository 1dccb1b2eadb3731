/*
 * Builds an enemy's weapons from its skin data and fires them. PreLoadObj attaches one main weapon
 * and the extra ones to their hands, inactive; Birth then gives them the enemy's level and shows
 * them, and Fire shoots them all. PreLoadObj has to run before Birth, which creates nothing
 * itself. Each weapon hangs on an AddedWeapon whose weapon handle stays empty when the build
 * fails, so later steps test it.
 */
#include "src/battle/WeaponControlEnemy.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle/AddedHand.h"
#include "src/battle/AddedWeapon.h"
#include "src/battle/RoleBase.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponOwnerBehaviour.h"
#include "src/core/GameHelper.h"
#include "src/data/EnemySkinData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponControlEnemy, "battle.WeaponControlEnemy") {
    t.Field("defaultHand", &WeaponControlEnemy::defaultHand);
    t.Field("addedWeaponHands", &WeaponControlEnemy::addedWeaponHands);
}

// A missing hand is only reported here; AttachWeapon later returns null for it and the main weapon
// stays empty.
void WeaponControlEnemy::Awake() {
    if (!defaultHand.Usable()) engine::Log::Error("Missing weaponHand!");
}

// Null without an owner, and also when the owner's skin is not enemy data; PreLoadObj and Birth
// then do nothing.
std::shared_ptr<data::EnemySkinData> WeaponControlEnemy::Skin() const {
    const RoleBase* owner = OwnerRole.Get();
    return owner != nullptr ? std::dynamic_pointer_cast<data::EnemySkinData>(owner->RoleSkinData()) : nullptr;
}

void WeaponControlEnemy::PreLoadObj() {
    // A repeated call keeps the existing weapons. The handle is alive even if the weapon itself
    // failed to build, so that failure is not retried.
    if (MainWeapon.Alive()) return;
    const auto skin = Skin();
    if (skin == nullptr) return;
    if (skin->WeaponId.empty()) engine::Log::Warning("敌人武器ID为空错误！");
    MainWeapon = AttachWeapon(skin->WeaponId, defaultHand.Get());
    ExtraWeapons.clear();
    const std::vector<std::string> ids = skin->GetAddedWeaponIds();
    if (ids.size() != addedWeaponHands.size())
        engine::Log::Warning("敌人附加武器和挂载点数量不匹配错误！ID=" + skin->ID + " " + std::to_string(ids.size()) + "/" +
                             std::to_string(addedWeaponHands.size()));
    // Ids and hands pair up by index. With 3 ids and 2 hands, the first two are attached and the
    // third is reported; an empty hand in the middle also drops every id after it.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        AddedHand* hand = i < addedWeaponHands.size() ? addedWeaponHands[i].Get() : nullptr;
        if (hand == nullptr) {
            engine::Log::Warning("未找到合适的武器挂载点错误！" + skin->ID + "/" + ids[i]);
            break;
        }
        ExtraWeapons.emplace_back(AttachWeapon(ids[i], hand));
    }
}

// Returns null only without a hand. In every other failure the caller gets an AddedWeapon with no
// weapon in it.
AddedWeapon* WeaponControlEnemy::AttachWeapon(const std::string& weaponId, AddedHand* hand) {
    if (hand == nullptr) return nullptr;
    auto* added = hand->GetGameObject()->AddComponent<AddedWeapon>();
    added->AddedHand = hand;
    const auto star = core::GameHelper::Instance().GetWeaponStarData(weaponId, core::OnMiss::Quiet);
    if (star == nullptr || star->WeaponBaseData == nullptr) {
        // No record, no weapon: the birth reports it missing and firing does nothing.
        engine::Log::Warning("敌人未得到武器 id=" + weaponId);
        return added;
    }
    // Each weapon gets a WeaponData object of its own, on which ShowAttachedWeapon later sets the
    // level.
    auto weaponData = std::make_shared<data::WeaponData>();
    weaponData->UpdateData(star->WeaponBaseData.get());
    const auto* prefab = engine::Engine::Current()->GetResources().Load<engine::Template>("Weapons/" + weaponData->Prefab);
    engine::GameObject* object = prefab != nullptr ? engine::Instantiate(*prefab) : nullptr;
    auto* weapon = object != nullptr ? object->GetComponent<WeaponArmPlayer>() : nullptr;
    if (weapon == nullptr) {
        engine::Log::Warning("敌人未得到武器 id=" + weaponId);
        // The template was instantiated but carries no weapon component, so the useless object
        // must not stay in the world.
        if (object != nullptr) object->GetWorld()->Destroy(object);
        return added;
    }
    added->WeaponArmPlayer = weapon;
    // The weapon finds its owner and its side through this handle; Explode uses it to choose
    // damage and delay.
    weapon->WeaponControl = this;
    weapon->OwnerBehaviour = std::make_unique<EnemyWeaponBehaviour>(weapon);
    object->SetParent(hand->GetGameObject(), false);
    weapon->SetWeaponData(weaponData);
    // Stays hidden, with no frame updates, until Birth shows it.
    object->SetActive(false);
    return added;
}

void WeaponControlEnemy::ShowAttachedWeapon(const data::EnemySkinData& skin, AddedWeapon* added) {
    WeaponArmPlayer* weapon = added != nullptr ? added->WeaponArmPlayer.Get() : nullptr;
    if (weapon == nullptr || weapon->WeaponData() == nullptr) {
        engine::Log::Info("Missing weapon! " + skin.WeaponId);
        return;
    }
    // Set before the object is activated, so the weapon already has its level when it first runs.
    weapon->WeaponData()->SetEquipLevel(skin.EquipLevel());
    engine::GameObject* object = weapon->GetGameObject();
    object->SetActive(true);
    if (const AddedHand* hand = added->AddedHand.Get())
        object->GetTransform()->SetPositionAndRotation(hand->GetTransform()->GetPosition(), hand->GetTransform()->GetRotation());
}

void WeaponControlEnemy::Birth() {
    const auto skin = Skin();
    if (skin == nullptr) return;
    ShowAttachedWeapon(*skin, MainWeapon.Get());
    for (const auto& extra : ExtraWeapons) ShowAttachedWeapon(*skin, extra.Get());
}

// Main and extra weapons are all asked to fire in the same call, the main one first.
void WeaponControlEnemy::Fire() {
    // A weapon that was never built has nothing to fire.
    auto fire = [](AddedWeapon* added) {
        if (added != nullptr && added->WeaponArmPlayer.Alive()) added->Fire();
    };
    fire(MainWeapon.Get());
    for (const auto& extra : ExtraWeapons) fire(extra.Get());
}

// Only the main weapon flashes; the extra ones are left out.
void WeaponControlEnemy::MakeMuzzleFire() {
    const AddedWeapon* main = MainWeapon.Get();
    if (WeaponArmPlayer* weapon = main != nullptr ? main->WeaponArmPlayer.Get() : nullptr) weapon->MakeMuzzleFire();
}

}  // namespace battle
