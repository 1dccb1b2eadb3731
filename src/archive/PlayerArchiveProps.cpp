// Prop amounts, currencies and role experience of the player archive. Every change of an amount
// reads the old amount first (so an item gets its record on first use) and then stores the new
// one through UpdatePropValueById; the sign rules of the spending operations live here.

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/core/GameTime.h"
#include "src/core/PlatformHooks.h"
#include "src/core/SaturatingCount.h"
#include "src/data/PropData.h"
#include "src/data/RoleData.h"
#include "src/data/WeaponFragmentData.h"

namespace archive {

namespace {

using core::RoleStateChangeType;
using core::StateChangeType;
using data::PropData;

void RaiseRoleState(RoleStateChangeType type, StateChangeType change, int count) {
    core::FacadeHooks::RaiseRoleStateChanged(type, change, count);
}

}  // namespace

// Returns the stored amount, or creates a missing record and reports 0. An id found in neither
// table also gives 0, so the result cannot tell an unknown item from an empty one.
int PlayerArchive::Add2SavePropDataInternal(const std::string& id) {
    if (const auto* record = propDatas_.Find(id); record != nullptr && *record != nullptr) return (*record)->Amount;
    engine::Log::Warning("道具未初始化，保存道具到存档！" + id);
    AddPropData(id);
    return 0;
}

int PlayerArchive::Add2SavePropData(const std::string& id) { return Add2SavePropDataInternal(id); }

// Stores target as the new absolute amount, not as a change. An unknown id leaves the archive
// untouched.
void PlayerArchive::UpdatePropValueById(const std::string& id, int target) {
    auto* record = propDatas_.Find(id);
    if (record == nullptr || *record == nullptr) {
        engine::Log::Warning("道具未初始化，保存道具到存档！" + id);
        if (!AddPropData(id)) return;
        // The earlier pointer was null or led to a null entry, so the record just added has to be
        // looked up again.
        record = propDatas_.Find(id);
        if (record == nullptr || *record == nullptr) return;
    }
    (*record)->SetAmount(target);
}

// Looks in the prop table first and in the weapon fragments only when that has no usable row, so
// an id present in both is taken as a prop. False means nothing was stored.
bool PlayerArchive::AddPropData(const std::string& id) {
    const data::GameTables& helper = core::FacadeHooks::Tables();
    std::string rowId;
    if (const auto* prop = helper.PropDataDic.Find(id); prop != nullptr && *prop != nullptr) {
        rowId = (*prop)->ID;
    } else if (const auto* fragment = helper.WeaponFragmentDataDic.Find(id); fragment != nullptr && *fragment != nullptr) {
        rowId = (*fragment)->ID;
    } else {
        engine::Log::Error("道具存档建立失败！未知道具=" + id);
        return false;
    }
    auto record = std::make_shared<PropDataArchive>();
    record->ID = rowId;
    // Stored under the id asked for, so the caller's next lookup finds it; Set also replaces a
    // null entry a damaged section may have left.
    propDatas_.Set(id, std::move(record));
    return true;
}

void PlayerArchive::AddPropCount(const std::string& id, int count) {
    // The old amount is read before the store: with 30 held and a count of 20, the target passed
    // on is 50.
    UpdatePropValueById(id, core::AddCount(Add2SavePropDataInternal(id), count, id));
}

void PlayerArchive::LostPropCount(const std::string& id, int count) {
    // Widening before the negation matters: the smallest int has no positive int counterpart, so
    // negating it as int would overflow.
    UpdatePropValueById(id, core::AddCount(Add2SavePropDataInternal(id), -static_cast<long long>(count), id));
}

// These getters are not const because reading an item for the first time creates its record.
int PlayerArchive::Grenade() { return Add2SavePropDataInternal(PropData::PropIDGrenade); }
int PlayerArchive::Rpg() { return Add2SavePropDataInternal(PropData::PropIDRpg); }
int PlayerArchive::Aid() { return Add2SavePropDataInternal(PropData::PropIDAid); }
int PlayerArchive::Revive() { return Add2SavePropDataInternal(PropData::PropIDRevive); }
int PlayerArchive::Energy() { return Add2SavePropDataInternal(PropData::PropIDEnergy); }
int PlayerArchive::Coin() { return Add2SavePropDataInternal(PropData::PropIDCoin); }
int PlayerArchive::Diamond() { return Add2SavePropDataInternal(PropData::PropIDDiamond); }
int PlayerArchive::HotDiamond() { return Add2SavePropDataInternal(PropData::PropIDHotDiamond); }
int PlayerArchive::Exp() { return Add2SavePropDataInternal(PropData::PropIDExp); }

void PlayerArchive::AddEnergy(int count) { AddPropCount(PropData::PropIDEnergy, count); }
void PlayerArchive::AddCoin(int count) { AddPropCount(PropData::PropIDCoin, count); }
void PlayerArchive::AddDiamond(int count) { AddPropCount(PropData::PropIDDiamond, count); }

void PlayerArchive::AddHotDiamond(int count) {
    // A negative count is dropped here, while AddCoin and AddDiamond pass theirs on.
    if (count < 0) return;
    AddPropCount(PropData::PropIDHotDiamond, count);
}

void PlayerArchive::LostEnergy(int count) {
    // A negative count would turn the spend into a gain, so the Lost operations for named items
    // refuse it; LostPropCount itself does not check.
    if (count < 0) return;
    // The spend comes before the role check, so energy is taken even when no role archive is
    // loaded.
    LostPropCount(PropData::PropIDEnergy, count);
    if (roleDataArchive_ == nullptr) {
        engine::Log::Warning("LostEnergy: no role archive is loaded; the energy timer is not restarted");
        return;
    }
    // Energy() below reads the amount after the spend. With a cap of 30, going from 30 to 25
    // restarts the timer, while going from 40 to 35 does not.
    const auto row = core::FacadeHooks::GetRoleData();
    if (row == nullptr) return;  // the lookup has logged the missing level
    // Every spend below the cap restarts the recovery period, also when it was below already.
    if (Energy() < row->Energy) roleDataArchive_->EnergyLastTime = core::GameTime::XXTime();
}

void PlayerArchive::LostCoin(int count) {
    if (count < 0) return;
    LostPropCount(PropData::PropIDCoin, count);
    UpdateTaskInfo1("1008", count);
}

void PlayerArchive::LostDiamond(int count) {
    if (count < 0) return;
    LostPropCount(PropData::PropIDDiamond, count);
    UpdateTaskInfo1("1007", count);
}

void PlayerArchive::LostHotDiamond(int count) {
    if (count < 0) return;
    LostPropCount(PropData::PropIDHotDiamond, count);
}

void PlayerArchive::AddGrenadeCount(int count) {
    AddPropCount(PropData::PropIDGrenade, count);
    RaiseRoleState(RoleStateChangeType::GrenadeChange, StateChangeType::Add, count);
}

void PlayerArchive::AddRpgCount(int count) {
    AddPropCount(PropData::PropIDRpg, count);
    RaiseRoleState(RoleStateChangeType::RpgChange, StateChangeType::Add, count);
}

void PlayerArchive::AddAidCount(int count) {
    AddPropCount(PropData::PropIDAid, count);
    RaiseRoleState(RoleStateChangeType::AidChange, StateChangeType::Add, count);
}

void PlayerArchive::AddReviveCount(int count) {
    AddPropCount(PropData::PropIDRevive, count);
    RaiseRoleState(RoleStateChangeType::ReviveChange, StateChangeType::Add, count);
}

void PlayerArchive::LostGrenadeCount(int count) {
    if (count < 0) return;
    LostPropCount(PropData::PropIDGrenade, count);
    // Sent after the amount is stored, so a listener that reads the count sees the new one.
    RaiseRoleState(RoleStateChangeType::GrenadeChange, StateChangeType::Cost, count);
}

void PlayerArchive::LostRpgCount(int count) {
    if (count < 0) return;
    LostPropCount(PropData::PropIDRpg, count);
    RaiseRoleState(RoleStateChangeType::RpgChange, StateChangeType::Cost, count);
}

void PlayerArchive::LostAidCount(int count) {
    if (count < 0) return;
    LostPropCount(PropData::PropIDAid, count);
    RaiseRoleState(RoleStateChangeType::AidChange, StateChangeType::Cost, count);
}

void PlayerArchive::LostReviveCount(int count) {
    if (count < 0) return;
    LostPropCount(PropData::PropIDRevive, count);
    RaiseRoleState(RoleStateChangeType::ReviveChange, StateChangeType::Cost, count);
}

void PlayerArchive::AddExp(int count) {
    if (roleDataArchive_ == nullptr) {
        engine::Log::Warning("AddExp: no role archive is loaded; the experience is not added");
        return;
    }
    RoleDataArchive& role = *roleDataArchive_;
    // LevelUpByExp raises RoleLevel in place, so the old level must be saved first; comparing it
    // afterwards is how a level-up is noticed.
    const int oldLevel = role.RoleLevel;
    UpdatePropValueById(PropData::PropIDExp, LevelUpByExp(core::AddCount(Exp(), count, PropData::PropIDExp)));
    if (role.RoleLevel == oldLevel) return;

    const int newLevel = role.RoleLevel;
    // A level-up fills energy up to the new level's cap and never lowers it.
    if (const auto row = core::FacadeHooks::GetRoleDataInternal(newLevel)) {
        if (Energy() < row->Energy) UpdatePropValueById(PropData::PropIDEnergy, row->Energy);
    }
    // Totals depend on the role level, so they are renewed before the events go out and listeners
    // read current values.
    role.TotalData().Recalculate();
    core::FacadeHooks::RaiseRoleLevelUp(oldLevel, newLevel);
    core::FacadeHooks::Callback1006();
    core::FacadeHooks::RaisePlayerInfoChanged();
}

// Spends exp on levels and returns what is left without storing it; AddExp does that. If level 1
// needs 100, level 2 needs 150 and level 3 more than 20, then 270 experience at level 1 becomes
// 170 at level 2 and 20 at level 3, provided the table has both rows.
int PlayerArchive::LevelUpByExp(int exp) {
    if (roleDataArchive_ == nullptr) return exp;
    RoleDataArchive& role = *roleDataArchive_;
    while (true) {
        const auto row = core::FacadeHooks::GetRoleDataInternal(role.RoleLevel);
        // A NextExp of 0 or less ends the climb; otherwise the loop would go on without using up
        // any experience.
        if (row == nullptr || row->NextExp <= 0 || exp < row->NextExp) return exp;
        // Never rise into a level the role table does not have: its energy cap and base values
        // would be missing everywhere. The lookup logs the missing level; the experience stays.
        if (core::FacadeHooks::GetRoleDataInternal(role.RoleLevel + 1) == nullptr) return exp;
        exp -= row->NextExp;
        ++role.RoleLevel;
        // Reported once per level gained, so a jump over two levels makes two calls.
        core::PlatformHooks::SetUserLevel(role.RoleLevel);
    }
}

}  // namespace archive
