/*
 * Builds the player's slot weapons and a try weapon from archive entries, keeps one of them active
 * in hand, and turns a successful shot into bullet counts, prop costs and events. PreLoadObj fills
 * the slots, Birth then chooses the weapon in hand, and the later swap methods all end in
 * ChangeWeapon. PlayerArchiveId on a weapon serves as its count of bullets left: a magazine's
 * content for guns, the player's stock for grenades and rockets.
 */
#include "src/battle/WeaponControlPlayer.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerTotalData.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/CameraManager.h"
#include "src/battle/CameraShakeShot.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponOwnerBehaviour.h"
#include "src/core/GameHelper.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/RoleData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/core/Sounds.h"

namespace battle {

LS_REGISTER_COMPONENT(WeaponControlPlayer, "battle.WeaponControlPlayer") {
    t.Field("weaponHand", &WeaponControlPlayer::weaponHand);
}

namespace {

archive::PlayerArchive* Archive() { return core::GameHelper::Instance().PlayerArchive.get(); }

bool IsGun(const WeaponArmPlayer* weapon) {
    return weapon != nullptr && weapon->WeaponData() != nullptr && weapon->WeaponData()->IsDamageWeapon();
}

bool UsesMagazine(const WeaponArmPlayer* weapon) {
    return weapon != nullptr && weapon->WeaponData() != nullptr && weapon->WeaponData()->UsesMagazine();
}

}  // namespace

// A missing archive or entry is passed on as null, and the other overload answers that with null
// before it looks up or loads anything.
WeaponArmPlayer* WeaponControlPlayer::CreateWeaponArm(const std::string& seqId, engine::Transform* hand) {
    archive::PlayerArchive* pa = Archive();
    return CreateWeaponArm(pa != nullptr ? pa->GetWeaponDataArchiveById(seqId) : nullptr, hand);
}

WeaponArmPlayer* WeaponControlPlayer::CreateWeaponArm(const std::shared_ptr<archive::WeaponDataArchive>& entry,
                                                      engine::Transform* hand) {
    // The data is prepared first because it names the prefab to load. The object then gets its
    // owner links, entry, data and bullet count, and is returned inactive, so that ChangeWeapon
    // decides when it is seen.
    if (entry == nullptr) return nullptr;
    core::GameHelper& helper = core::GameHelper::Instance();
    const auto star = helper.GetWeaponStarData(entry->WeaponID, core::OnMiss::Log);
    if (star == nullptr || star->WeaponBaseData == nullptr) return nullptr;  // the lookup has logged it
    auto weaponData = std::make_shared<data::WeaponData>();
    weaponData->UpdateData(star->WeaponBaseData.get());
    weaponData->SetEquipLevel(entry->Level);
    weaponData->UpdatePlayerSkinData(helper.GetCurrentPlayerSkinData().get());
    weaponData->AddEquipP1Attack(helper.GetRoleData().get());
    archive::PlayerArchive* pa = Archive();
    // Equipment bonuses need the player's role data; without it the weapon is still built from its
    // base record, level, skin and role values.
    if (pa != nullptr && pa->RoleData() != nullptr) weaponData->AddEquipProp(&pa->RoleData()->TotalData().EquipSum);

    const auto* prefab = engine::Engine::Current()->GetResources().Load<engine::Template>("Weapons/" + weaponData->Prefab);
    if (prefab == nullptr) {
        engine::Log::Error("Missing weapon prefab! Weapons/" + weaponData->Prefab);
        return nullptr;
    }
    // Without a hand the weapon is placed at this control's own position and rotation and gets no
    // parent.
    const engine::Vec3 position = hand != nullptr ? hand->GetPosition() : GetTransform()->GetPosition();
    const engine::Quat rotation = hand != nullptr ? hand->GetRotation() : GetTransform()->GetRotation();
    engine::GameObject* object = engine::Instantiate(*prefab, position, rotation);
    auto* weapon = object != nullptr ? object->GetComponent<WeaponArmPlayer>() : nullptr;
    if (weapon == nullptr) {
        engine::Log::Error("Missing WeaponArmPlayer! Weapons/" + weaponData->Prefab);
        if (object != nullptr) object->GetWorld()->Destroy(object);
        return nullptr;
    }
    weapon->WeaponControl = this;
    weapon->OwnerBehaviour = std::make_unique<PlayerGunFireMode>(weapon);
    // The local scale is read before the parent is set and written back afterwards, so the hand
    // cannot alter it: a prefab with scale 1 under a hand scaled to 2 still has local scale 1.
    const engine::Vec3 scale = object->GetTransform()->GetLocalScale();
    if (hand != nullptr) object->SetParent(hand->GetGameObject());
    object->GetTransform()->SetLocalScale(scale);
    weapon->SetWeaponDataArchive(entry);
    weapon->SetWeaponData(weaponData);
    // A gun starts with a full magazine, so a size of 30 gives 30, while a grenade or rocket
    // starts with the player's stock, or 0 without an archive. Other kinds keep the value the
    // object came with.
    if (weaponData->UsesMagazine())
        weapon->PlayerArchiveId = weaponData->EquipP4Mag();
    else if (weaponData->IsGrenade())
        weapon->PlayerArchiveId = pa != nullptr ? pa->Grenade() : 0;
    else if (weaponData->IsRpg())
        weapon->PlayerArchiveId = pa != nullptr ? pa->Rpg() : 0;
    object->SetActive(false);
    return weapon;
}

WeaponArmPlayer* WeaponControlPlayer::MainWeapon() const { return weaponSlot1.Get(); }

void WeaponControlPlayer::PreLoadObj() {
    engine::Log::Info("加载玩家武器控制组件！+");
    if (!weaponHand.Usable()) engine::Log::Info("Missing weaponHand!");
    archive::PlayerArchive* pa = Archive();
    if (pa != nullptr) {
        engine::Transform* hand = weaponHand.Get();
        // The slots are built independently, so one that gives null stays empty and does not stop
        // the others.
        weaponSlot1 = CreateWeaponArm(pa->WeaponSeqID1(), hand);
        weaponSlot2 = CreateWeaponArm(pa->WeaponSeqID2(), hand);
        weaponSlot3 = CreateWeaponArm(pa->WeaponSeqID3(), hand);
        weaponSlot4 = CreateWeaponArm(pa->WeaponSeqID4(), hand);
    }
    tryWeapon = nullptr;
    engine::Log::Info("加载玩家武器控制组件！-");
}

void WeaponControlPlayer::Birth() {
    // The uncharted weapon takes precedence over the weapon shown in the archive. The choice has
    // to come before ChangeMag, which fills whatever CurWeapon then holds.
    if (UseUnchartedWeapon) {
        ChangeUnchartedWeapon();
    } else if (const auto shown = core::GameHelper::Instance().GetWeaponDataArchiveByShowWeapon()) {
        ChangeWeapon(shown->SeqID);
    }
    ChangeMag();
}

WeaponArmPlayer* WeaponControlPlayer::FindWeaponArm(const std::string& seqId) const {
    const archive::PlayerArchive* pa = Archive();
    if (pa != nullptr) {
        // The first matching id decides, even when its slot is empty: the result is then null
        // without the log line, which is kept for ids that match nothing.
        if (seqId == pa->WeaponSeqID1()) return weaponSlot1.Get();
        if (seqId == pa->WeaponSeqID2()) return weaponSlot2.Get();
        if (seqId == pa->WeaponSeqID3()) return weaponSlot3.Get();
        if (seqId == pa->WeaponSeqID4()) return weaponSlot4.Get();
        if (seqId == pa->TryWeaponSeqID) return tryWeapon.Get();
    }
    engine::Log::Info("无法切换到未知枪械！" + seqId);
    return nullptr;
}

void WeaponControlPlayer::ChangeWeapon(const std::string& seqId) { ChangeWeapon(FindWeaponArm(seqId)); }

void WeaponControlPlayer::ChangeWeapon(WeaponArmPlayer* weapon) {
    if (weapon == nullptr) return;  // nothing to take: the weapon in hand stays
    if (weapon == CurWeapon.Get()) {
        // Taking the weapon already in hand repeats the event, so listeners are told again, but
        // the object is not switched off and on.
        OnGunChanged.Raise(weapon);
        return;
    }
    WeaponArmPlayer* old = CurWeapon.Get();
    // CurWeapon has to change before RaiseBulletChanged runs, because that method reads the count
    // from CurWeapon and would otherwise report the old weapon's bullets.
    CurWeapon = weapon;
    // Only a damage weapon is remembered. After a gun and then a weapon of another kind,
    // TakeWeapon still points at the gun, and UseTakeWeapon brings it back.
    if (IsGun(weapon)) TakeWeapon = weapon;
    if (old != nullptr) old->GetGameObject()->SetActive(false);
    weapon->GetGameObject()->SetActive(true);
    if (UsesMagazine(weapon)) RaiseBulletChanged();
    const auto& entry = weapon->WeaponDataArchive();
    const auto slot = entry != nullptr ? entry->EquipNo : archive::EquipNoType::None;
    const auto type = weapon->WeaponData() != nullptr ? weapon->WeaponData()->WeaponType : data::WeaponTypes::Identity;
    engine::Log::Info(engine::Format("换枪 插槽={0} 武器={1}", slot, type));
    OnGunChanged.Raise(weapon);
}

void WeaponControlPlayer::ChangeMag() {
    WeaponArmPlayer* weapon = CurWeapon.Get();
    if (weapon == nullptr || weapon->WeaponData() == nullptr) return;
    // The count is set to the full size, not added to: with 4 of 30 left it becomes 30, and the
    // event reports 30 and 30.
    weapon->PlayerArchiveId = weapon->WeaponData()->EquipP4Mag();
    core::sounds::PlayAt(core::sounds::kReload, weapon->GetTransform()->GetPosition());
    RaiseBulletChanged();
}

// If no gun has been taken yet the handle gives null, and the weapon in hand stays.
void WeaponControlPlayer::UseTakeWeapon() { ChangeWeapon(TakeWeapon.Get()); }

void WeaponControlPlayer::ChangeTakeWeapon() {
    // The choice starts from the last gun taken, not from the weapon in hand. With a grenade in
    // hand after the slot 1 gun, the call takes slot 2; after a gun from elsewhere, such as the
    // try weapon, it takes slot 1. An empty target slot changes nothing.
    ChangeWeapon(TakeWeapon.Get() == weaponSlot1.Get() ? weaponSlot2.Get() : weaponSlot1.Get());
}

void WeaponControlPlayer::ChangeTryWeapon(const std::string& weaponId, int level) {
    WeaponArmPlayer* current = tryWeapon.Get();
    const auto& entry = current != nullptr ? current->WeaponDataArchive() : nullptr;
    // Both id and level must match for reuse: asking twice for 1400108 at level 15 builds one
    // weapon, while level 16 builds another.
    if (entry == nullptr || entry->WeaponID != weaponId || entry->Level != level) {
        archive::PlayerArchive* pa = Archive();
        auto made = std::make_shared<archive::WeaponDataArchive>();
        // The entry carries the seq id that FindWeaponArm compares with last, so the try weapon
        // can also be found, queried and given bullets by seq id.
        made->SetData(pa != nullptr ? pa->TryWeaponSeqID : "TryWeaponSeqID", weaponId, 1, level, true, false);
        current = CreateWeaponArm(made, weaponHand.Get());
        tryWeapon = current;
    }
    ChangeWeapon(current);
}

void WeaponControlPlayer::ChangeTutorialWeapon() { ChangeTryWeapon(kTutorialWeaponId, kTutorialWeaponLevel); }

void WeaponControlPlayer::ChangeUnchartedWeapon() { ChangeTryWeapon(kUnchartedWeaponId, kUnchartedWeaponLevel); }

// The null test is needed because two empty handles would compare as equal. The uncharted weapon
// shares the tryWeapon handle, so it gives true as well.
bool WeaponControlPlayer::IsUsingTutorialWeapon() const { return CurWeapon.Get() != nullptr && CurWeapon.Get() == tryWeapon.Get(); }

void WeaponControlPlayer::ReadyCannonShot() {
    if (WeaponArmPlayer* weapon = CurWeapon.Get()) weapon->ReadyCannonShot();
}

bool WeaponControlPlayer::HasBullet() const { return CurWeapon.Get() != nullptr && CurWeapon->PlayerArchiveId > 0; }

bool WeaponControlPlayer::HasBullet(const std::string& seqId) const {
    const WeaponArmPlayer* weapon = FindWeaponArm(seqId);
    return weapon != nullptr && weapon->PlayerArchiveId > 0;
}

// Only the stored count changes. No event is raised, so listeners learn of it at a later
// RaiseBulletChanged, and only if this weapon is then in hand.
void WeaponControlPlayer::UpdateBullet(const std::string& seqId, int count) {
    if (WeaponArmPlayer* weapon = FindWeaponArm(seqId)) weapon->PlayerArchiveId = count;
}

void WeaponControlPlayer::RaiseBulletChanged() {
    const WeaponArmPlayer* weapon = CurWeapon.Get();
    if (weapon == nullptr || weapon->WeaponData() == nullptr) return;
    OnGunBulletChanged.Raise(weapon->PlayerArchiveId, weapon->WeaponData()->EquipP4Mag());
}

void WeaponControlPlayer::ShakeOnShot() {
    CameraManager* cameras = CameraManager::Instance();
    if (cameras == nullptr) return;
    if (CameraShakeShot* shake = cameras->ShotShake.Get()) shake->StartShaking(cameras->ShotShakeAngle, cameras->ShotShakeRecover);
}

bool WeaponControlPlayer::WeaponShot() {
    WeaponArmPlayer* weapon = CurWeapon.Get();
    // Bullets and props are spent after Fire has returned true, so a refused shot, for instance
    // during the cooldown, costs nothing.
    if (weapon == nullptr || weapon->WeaponData() == nullptr || !weapon->Fire()) return false;
    const data::WeaponData& config = *weapon->WeaponData();
    core::GameHelper& helper = core::GameHelper::Instance();
    archive::PlayerArchive* pa = Archive();
    if (config.IsGrenade()) {
        // The prop is spent before the stock is read back, so the weapon's count follows the
        // archive and is not counted down separately.
        helper.LostReward(data::PropData::PropIDGrenade, 1, core::ObtainMethodType::Battle);
        weapon->PlayerArchiveId = pa != nullptr ? pa->Grenade() : 0;
    } else if (config.IsRpg()) {
        helper.LostReward(data::PropData::PropIDRpg, 1, core::ObtainMethodType::Battle);
        weapon->PlayerArchiveId = pa != nullptr ? pa->Rpg() : 0;
    }
    if (config.UsesMagazine()) {
        // With infinite bullets the count stays at, say, 30 instead of falling to 29, but the
        // event is raised either way.
        if (!weapon->IsInfiniteBullet()) weapon->PlayerArchiveId -= 1;
        RaiseBulletChanged();
    }
    if (config.IsWeaponType3()) ShakeOnShot();
    return true;
}

}  // namespace battle
