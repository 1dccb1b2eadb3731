/*
 * Turns hits on scenery into destruction. Start writes the role type and calls Birth, which takes
 * the HpDamage component and subscribes OnTakeDamage to it; the hit that uses up the hit points
 * leads to Death, which leaves the wreck, arms the explosion and destroys the block. Oil drums and
 * road blocks begin with one hit point and get the level's values in OnArchiveLoaded, either from
 * the event or straight from Start when the data is already there.
 */
#include "src/battle/FixedBlock.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateReader.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/battle/ExplosionDamage.h"
#include "src/battle/HpDamage.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/LevelData.h"
#include "src/data/RoleData.h"
#include "src/data/RoleSkinData.h"

namespace battle {

namespace {

// The current level's row once the data is loaded; null before, without a log line.
std::shared_ptr<data::LevelData> LoadedLevelData() {
    const core::GameHelper& helper = core::GameHelper::Instance();
    if (helper.PlayerArchive == nullptr || helper.PlayerArchive->RoleData() == nullptr) return nullptr;
    return helper.GetCurrentLevelData();
}

}  // namespace

LS_REGISTER_COMPONENT(FixedBlock, "battle.FixedBlock") {
    t.Field("explosion", &FixedBlock::explosion);
    t.Field("sendDamage", &FixedBlock::sendDamage);
}
LS_REGISTER_COMPONENT(FixedOilDrum, "battle.FixedOilDrum") {}
LS_REGISTER_COMPONENT(FixedRoadBlock, "battle.FixedRoadBlock") {}

void FixedBlock::Start() {
    // The type is written before Birth. Both steps reach the subclass, through the virtual
    // BlockType and Birth.
    SetBlockType();
    Birth();
}

void FixedBlock::SetBlockType() {
    auto skin = RoleSkinData();
    // A role without a skin record gets a new one, so that code reading the role type from the
    // skin, as the explosion does, finds it.
    if (skin == nullptr) {
        skin = std::make_shared<data::RoleSkinData>();
        SetRoleSkinData(skin);
    }
    skin->RoleType = BlockType();
}

bool FixedBlock::TakeHpDamage(const char* missingError) {
    // Birth can run again through OnArchiveLoaded. A second subscription would subtract the damage
    // of each hit twice.
    if (hpTaken_) return false;
    auto* hp = GetComponent<battle::HpDamage>();
    if (hp == nullptr) {
        engine::Log::Error(missingError);
        return false;
    }
    // Set only after the component was found, so a failed attempt can be repeated by a later
    // Birth.
    hpTaken_ = true;
    SetHpDamage(hp);
    hp->OnTakeDamage.Add(this, &FixedBlock::OnTakeDamage);
    return true;
}

void FixedBlock::Birth() {
    if (!TakeHpDamage("FixedBlock Missing HpDamage!")) return;
    HpDamage()->Birth();
}

void FixedBlock::OnTakeDamage(const std::shared_ptr<WeaponArmPlayerData>& data) {
    battle::HpDamage* hp = HpDamage();
    // dead_ stops hits that still arrive after the fatal one, so Death runs once.
    if (hp == nullptr || dead_ || data == nullptr) return;
    // Not clamped at zero: 100 points and two hits of 60 leave 40, then -20, which kills.
    hp->hp -= data->Damage;
    if (hp->hp > 0) return;
    dead_ = true;
    hp->SetIsDead(true);
    Death(data);
}

void FixedBlock::Death(const std::shared_ptr<WeaponArmPlayerData>& data) {
    const engine::Transform* self = GetTransform();
    const battle::HpDamage* hp = HpDamage();
    if (hp != nullptr && hp->goDeathReplacePrefab.IsSet() && hp->goDeathReplacePrefab.asset != nullptr)
        engine::Instantiate(*hp->goDeathReplacePrefab.asset, self->GetPosition(), self->GetRotation());
    // Null when no explosion template is set; the block then disappears without a blast.
    if (ExplosionDamage* blast = ExplosionDamage::Spawn(explosion, self->GetPosition(), self->GetRotation())) {
        blast->ShakeCamera = data::RoleData::IsExplodingType(BlockType());
        blast->SourceWeapon = data != nullptr ? data->WeaponArmPlayer : engine::Handle<WeaponArmPlayer>();
        blast->SetBaseDamage(sendDamage);
        // Arming only sets fields and the blast waits for the explosion's own Update, so the
        // template set on the next line is still in time.
        blast->DelayToExplode(0.0f);
        blast->SetExplosionPrefab(explosion);
    }
    // Last, because the position, rotation and hit points used above belong to this object.
    GetGameObject()->GetWorld()->Destroy(GetGameObject());
}

// --- oil drum ---

void FixedOilDrum::Awake() {
    FixedBlock::Awake();
    core::GameHelper::Instance().OnArchiveLoaded.Add(this, &FixedOilDrum::OnArchiveLoaded);
}

// The helper is shared, so the subscription made in Awake must end with the drum, or the event
// would call a destroyed object.
void FixedOilDrum::OnDestroy() { core::GameHelper::Instance().OnArchiveLoaded.Remove(this, &FixedOilDrum::OnArchiveLoaded); }

void FixedOilDrum::Start() {
    FixedBlock::Start();
    // The level's values when the data is already there; the event brings them otherwise.
    if (LoadedLevelData() != nullptr) OnArchiveLoaded();
}

void FixedOilDrum::Birth() {
    if (!TakeHpDamage("OilDrum Missing HpDamage!")) return;
    battle::HpDamage* hp = HpDamage();
    // The total comes first, because HpDamage::Birth copies it into hp.
    hp->hpTotal = 1;
    hp->hp = 1;
    hp->Birth();
}

void FixedOilDrum::OnArchiveLoaded() {
    // The event may come before Start, so the component is taken here if needed; otherwise this
    // call does nothing.
    Birth();
    const auto level = LoadedLevelData();
    battle::HpDamage* hp = HpDamage();
    if (level == nullptr || hp == nullptr) return;
    // Both values are written, because HpDamage::Start copies the total into hp should it run
    // later.
    hp->hpTotal = level->HpOilDrum;
    hp->hp = level->HpOilDrum;
    sendDamage = static_cast<float>(level->ExplodeOilDrum);
}

// --- road block ---

void FixedRoadBlock::Awake() {
    FixedBlock::Awake();
    core::GameHelper::Instance().OnArchiveLoaded.Add(this, &FixedRoadBlock::OnArchiveLoaded);
}

void FixedRoadBlock::OnDestroy() {
    core::GameHelper::Instance().OnArchiveLoaded.Remove(this, &FixedRoadBlock::OnArchiveLoaded);
}

void FixedRoadBlock::Start() {
    FixedBlock::Start();
    if (LoadedLevelData() != nullptr) OnArchiveLoaded();
}

void FixedRoadBlock::Birth() {
    if (!TakeHpDamage("RoadBlock Missing HpDamage!")) return;
    battle::HpDamage* hp = HpDamage();
    hp->hpTotal = 1;
    hp->hp = 1;
    // Replaces the value from the template. With base 0, DamageAt gives 0 at every distance,
    // though targets still receive the hit.
    sendDamage = 0.0f;
    hp->Birth();
}

void FixedRoadBlock::OnArchiveLoaded() {
    Birth();
    const auto level = LoadedLevelData();
    battle::HpDamage* hp = HpDamage();
    if (level == nullptr || hp == nullptr) return;
    hp->hpTotal = level->HpRoadBlock;
    hp->hp = level->HpRoadBlock;
}

}  // namespace battle
