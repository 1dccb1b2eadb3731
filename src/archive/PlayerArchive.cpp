/*
 * Holds the player's records in maps and keeps the equipped slots in step with the marks on those
 * records. The slot ids are a second view of the Equip and EquipNo marks: the setters change both,
 * and after a load the init pass rebuilds the slots from the marks. Mercenary records reach their
 * weapons through a callback into this archive, so they must be attached before they are used. The
 * remaining init steps fill gaps from the game tables and leave existing records alone.
 */
#include "src/archive/PlayerArchive.h"

#include "engine/Log.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/core/GameTime.h"
#include "src/core/SaturatingCount.h"
#include "src/data/DailogueData.h"
#include "src/data/DailyData.h"
#include "src/data/DungeonCountData.h"
#include "src/data/LevelData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/PropData.h"
#include "src/data/RedeemData.h"
#include "src/data/TaskData.h"
#include "src/data/WeaponStarData.h"
#include "src/data/TutorialData.h"

namespace archive {
namespace {

using engine::Log;

// The slot getters return references, so an invalid slot needs a string that outlives the call.
const std::string kNoSlot;

// Slots count from 1 while the arrays count from 0, so each access by slot number passes this test
// and then uses slot - 1.
bool ValidSlot(int slot) { return slot >= 1 && slot <= 4; }

}  // namespace

PlayerArchive::PlayerArchive() = default;

PlayerArchive::~PlayerArchive() = default;

// --- lookups ---

std::shared_ptr<WeaponDataArchive> PlayerArchive::GetWeaponDataArchiveById(const std::string& seqId) const {
    auto found = weaponDatas_.FindOrNull(seqId);
    if (found == nullptr) Log::Error("未检索到武器存档！" + seqId);
    return found;
}

// Quiet is for callers to whom a missing record is normal, such as the walk over slots that may be
// empty. The result is null either way.
std::shared_ptr<MercDataArchive> PlayerArchive::GetMercDataArchive(const std::string& seqId, core::OnMiss onMiss) const {
    auto found = mercDatas_.FindOrNull(seqId);
    if (found == nullptr && onMiss == core::OnMiss::Log) Log::Error("未检索到佣兵存档！" + seqId);
    return found;
}

std::shared_ptr<PlayerSkinDataArchive> PlayerArchive::GetSkinDataArchive(const std::string& skinId,
                                                                         core::OnMiss onMiss) const {
    auto found = skinDatas_.FindOrNull(skinId);
    if (found == nullptr && onMiss == core::OnMiss::Log) Log::Error("未检索到皮肤存档！" + skinId);
    return found;
}

std::shared_ptr<LevelDataArchive> PlayerArchive::GetLevelDataArchive(const std::string& levelId,
                                                                     core::OnMiss onMiss) const {
    auto found = levelDatas_.FindOrNull(levelId);
    if (found == nullptr && onMiss == core::OnMiss::Log) Log::Error("未检索到关卡存档！" + levelId);
    return found;
}

std::shared_ptr<DailogueDataArchive> PlayerArchive::GetDailogueDataArchive(const std::string& id,
                                                                           core::OnMiss onMiss) const {
    auto found = dailogueDatas_.FindOrNull(id);
    if (found == nullptr && onMiss == core::OnMiss::Log) Log::Error("未检索到对话存档！" + id);
    return found;
}

std::shared_ptr<TaskDataArchive> PlayerArchive::GetTaskDataArchive(const std::string& taskId) const {
    auto found = taskDatas_.FindOrNull(taskId);
    if (found == nullptr) Log::Error("未检索到任务存档！" + taskId);
    return found;
}

std::shared_ptr<archive::TutorialDataArchive> PlayerArchive::GetTutorialDataArchive(
    const std::string& tutorialId) const {
    auto found = tutorialDatas_.FindOrNull(tutorialId);
    if (found == nullptr) Log::Error("未检索到引导存档！" + tutorialId);
    return found;
}

std::shared_ptr<archive::TutorialDataArchive> PlayerArchive::GetCurrentTutorialDataArchive() const {
    // Only the ID part of the key matters here, because tutorial records are stored under that
    // part alone.
    return GetTutorialDataArchive(currentTutorialKey_.ID);
}

std::shared_ptr<DungeonDataArchive> PlayerArchive::GetDungeonDataArchive(const std::string& dungeonId) const {
    auto found = dungeonDatas_.FindOrNull(dungeonId);
    if (found == nullptr) Log::Error("未检索到副本存档！" + dungeonId);
    return found;
}

std::shared_ptr<DungeonDataArchive> PlayerArchive::GetDungeonDataArchive() const {
    // Checked before the role record is read below. It is null until its section has been loaded.
    if (roleDataArchive_ == nullptr) {
        Log::Error("未检索到副本存档！no role archive is loaded");
        return nullptr;
    }
    return GetDungeonDataArchive(roleDataArchive_->dungeonKey.ID);
}

std::shared_ptr<DailyDataArchive> PlayerArchive::GetDailyDataArchive(const data::DailyKey& key) const {
    auto found = dailyDatas_.FindOrNull(key);
    if (found == nullptr) Log::Error("未检索到签到存档！" + key.ToString());
    return found;
}

std::shared_ptr<RedeemDataArchive> PlayerArchive::FindRedeemDataArchive(const std::string& code) const {
    return redeemDatas_.FindOrNull(code);
}

// The new map shares its records with the archive: a change to a record shows in both, while
// adding or removing entries here leaves the archive's map as it is.
PlayerArchive::DailyMap PlayerArchive::GetDailyDatasOfWeek(int week) const {
    DailyMap out;
    for (const auto& [key, record] : dailyDatas_)
        if (key.Week == week) out.Add(key, record);
    return out;
}

// --- slots ---

const std::string& PlayerArchive::MercSeqID(int slot) const {
    return ValidSlot(slot) ? mercSeqIDs_[slot - 1] : kNoSlot;
}

const std::string& PlayerArchive::WeaponSeqID(int slot) const {
    return ValidSlot(slot) ? weaponSeqIDs_[slot - 1] : kNoSlot;
}

// Replaces the weapon in a slot but never empties it: an empty id or the id already there is
// ignored without a log. The slot takes the new id only after the swap has succeeded, so a failed
// swap leaves slot and marks unchanged.
void PlayerArchive::SetWeaponSeqID(int slot, const std::string& value) {
    if (!ValidSlot(slot)) {
        Log::Error("No weapon slot " + std::to_string(slot) + "; " + value + " is not equipped");
        return;
    }
    std::string& current = weaponSeqIDs_[slot - 1];
    if (value.empty() || value == current) return;
    if (SwapWeaponSlot(current, value)) {
        current = value;
        return;
    }
    const std::string line = "武器装备失败！current=" + current + " next=" + value;
    if (slot == 1) Log::Error(line);
    else Log::Info(line);
}

bool PlayerArchive::SwapWeaponSlot(const std::string& current, const std::string& next) {
    // Both lookups run before the test, so when both ids are unknown each one gets its own log
    // line.
    const auto from = GetWeaponDataArchiveById(current);
    const auto to = GetWeaponDataArchiveById(next);
    if (from == nullptr || to == nullptr) {
        Log::Error("武器装备信息无效！");
        return false;
    }
    if (from->EquipNo == EquipNoType::None) {
        Log::Error("武器装备在无效插槽上！current=" + from->ToString() + " next=" + to->ToString());
    }
    // The old record keeps its EquipNo. Clearing Equip is enough to free it from the slot, since
    // the rebuild after a load asks for both Equip and a valid number.
    from->Equip = false;
    to->Equip = true;
    // The new weapon takes over the position of the old one, so the slot number itself is not
    // needed here.
    to->EquipNo = from->EquipNo;
    return true;
}

// Unlike a weapon slot, a mercenary slot can be emptied: an empty value unfields the current
// mercenary and clears the id.
void PlayerArchive::SetMercSeqID(int slot, const std::string& value) {
    if (!ValidSlot(slot)) {
        Log::Error("No mercenary slot " + std::to_string(slot) + "; " + value + " is not fielded");
        return;
    }
    std::string& current = mercSeqIDs_[slot - 1];
    if (value == current) return;
    // `current` refers to the slot itself, so the swap has to run before the assignment or the id
    // of the mercenary to unfield would be lost.
    SwapMercSlot(slot, current, value);
    current = value;
}

// Either side may be empty or have no record, and that side is then skipped quietly. The caller
// stores the new id in each of these cases.
void PlayerArchive::SwapMercSlot(int slot, const std::string& current, const std::string& next) {
    if (!current.empty()) {
        if (const auto from = GetMercDataArchive(current, core::OnMiss::Quiet)) from->UnEquipMerc();
    }
    if (!next.empty()) {
        if (const auto to = GetMercDataArchive(next, core::OnMiss::Quiet)) to->EquipMerc(MercDataArchive::ToMercType(slot));
    }
}

void PlayerArchive::SetSkinID(const std::string& value) {
    if (value.empty() || value == skinID_) return;
    // The old skin is looked up through skinID_, so its mark must be cleared before the id is
    // overwritten on the next line. A skin without a record still becomes the current id; there is
    // just no mark to set.
    if (const auto worn = skinDatas_.FindOrNull(skinID_)) worn->Equip = false;
    skinID_ = value;
    if (const auto next = skinDatas_.FindOrNull(skinID_)) next->Equip = true;
}

// --- ownership ---

void PlayerArchive::AttachMerc(MercDataArchive& merc) {
    // The record lives in this archive's map, so it never outlives the archive it points back to.
    merc.SetWeaponLookup([this](const std::string& seqId) -> WeaponDataArchive* {
        // Searches the map at the moment of the call, so the answer follows weapons added or
        // removed later. The returned pointer is borrowed: the map's shared pointer owns the
        // weapon, and a caller must not hold on to the result past RemoveWeapon.
        const auto* found = weaponDatas_.Find(seqId);
        if (found == nullptr) {
            Log::Error("未检索到武器存档！" + seqId);
            return nullptr;
        }
        return found->get();
    });
}

// Weapons and mercenaries draw from the same counter, so an id must be free in both maps. If the
// counter gives "41" and a mercenary has it, a warning is logged and "42" is tried. An empty id
// ends the loop at once and is passed on as a failure.
std::string PlayerArchive::NextFreeSeqID() {
    std::string seqId = core::FacadeHooks::DBSeqIDIncrement();
    // A counter that fell behind the stored records (an old or edited archive) must not hand out
    // an id in use: the new record would replace an owned weapon or mercenary.
    while (!seqId.empty() && (weaponDatas_.ContainsKey(seqId) || mercDatas_.ContainsKey(seqId))) {
        Log::Warning("Sequence id " + seqId + " is already in use; taking the next one");
        seqId = core::FacadeHooks::DBSeqIDIncrement();
    }
    return seqId;
}

// Each call makes a separate record, even for a weapon already owned. An empty result means that
// nothing was added, so callers have to test it before using the id.
std::string PlayerArchive::AddWeapon(const std::string& weaponId, int amount, int level) {
    const std::string seqId = NextFreeSeqID();
    if (seqId.empty()) {
        Log::Error("AddWeapon: no sequence id, weapon " + weaponId + " is not added");
        return seqId;
    }
    auto record = std::make_shared<WeaponDataArchive>();
    record->SetData(seqId, weaponId, amount, level, false, false);
    // Logged before the next line moves the pointer into the map; afterwards `record` is null.
    Log::Info("AddWeapon:" + record->ToString());
    weaponDatas_.Set(seqId, std::move(record));
    return seqId;
}

std::string PlayerArchive::AddMerc(const std::string& mercId, int amount, int level) {
    const std::string seqId = NextFreeSeqID();
    if (seqId.empty()) {
        Log::Error("AddMerc: no sequence id, mercenary " + mercId + " is not added");
        return seqId;
    }
    auto record = std::make_shared<MercDataArchive>();
    record->InitData(seqId, mercId, amount, level, false);
    // Without the lookup set here, the new mercenary could not find its carried weapon until the
    // next init pass attaches it.
    AttachMerc(*record);
    Log::Info("AddMerc:" + record->ToString());
    mercDatas_.Set(seqId, std::move(record));
    return seqId;
}

// Skins are stored under their table id, so there is one record per skin and a repeated gain
// raises its amount, where a repeated weapon would get a record of its own.
void PlayerArchive::AddSkin(const std::string& skinId, int amount) {
    if (const auto owned = skinDatas_.FindOrNull(skinId)) {
        owned->Amount = core::AddCount(owned->Amount, amount, skinId);
        return;
    }
    auto record = std::make_shared<PlayerSkinDataArchive>();
    record->ID = skinId;
    record->Amount = amount;
    record->Equip = false;
    Log::Info("AddSkin:" + record->ToString());
    skinDatas_.Add(skinId, std::move(record));
}

// Only the map entry goes. The slot ids are not touched, so a weapon in a slot has to be replaced
// there first, or the slot names an id that no lookup finds.
void PlayerArchive::RemoveWeapon(const std::string& seqId) { weaponDatas_.Remove(seqId); }

void PlayerArchive::RemoveMerc(const std::string& seqId) { mercDatas_.Remove(seqId); }

bool PlayerArchive::HasWeapon(const std::string& weaponId, bool sameBase) const {
    // The wanted weapon needs a table row even for an exact match: without one the answer is
    // false, whatever is owned.
    const auto wanted = core::FacadeHooks::GetWeaponStarData(weaponId, core::OnMiss::Log);
    if (wanted == nullptr) return false;
    for (const auto& [seqId, weapon] : weaponDatas_) {
        if (weapon->IsHdieWeapon) continue;
        // The exact id is compared first, so the table lookup below runs only for records that
        // differ from it and only when the same base also counts.
        if (weapon->WeaponID == weaponId) return true;
        if (sameBase) {
            const auto star = core::FacadeHooks::GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log);
            if (star != nullptr && star->WeaponBaseID == wanted->WeaponBaseID) return true;
        }
    }
    return false;
}

// Compares addresses, not ids: two records of the same weapon are different weapons here, and only
// the one actually carried matches.
bool PlayerArchive::IsWeaponHeldByMerc(const MercDataArchive* merc, const WeaponDataArchive& weapon) {
    return merc != nullptr && merc->GetWeaponDataEquip() == &weapon;
}

// Goes by the slots and not by the marks on the records, so a weapon carried by a mercenary who is
// not fielded counts as not held. Empty slots give a null mercenary, which the overload above
// answers with false.
bool PlayerArchive::IsWeaponHeldByMerc(const WeaponDataArchive& weapon) const {
    for (int slot = 1; slot <= 4; ++slot) {
        const auto merc = GetMercDataArchive(MercSeqID(slot), core::OnMiss::Quiet);
        if (IsWeaponHeldByMerc(merc.get(), weapon)) return true;
    }
    return false;
}

// The mercenary slots must be filled and the records attached before this runs. On a freshly
// loaded archive, before InitMercDataArchiveData, the slots are empty and every weapon marked as
// carried by a mercenary would be released.
void PlayerArchive::ReleaseUnheldMercWeapons() {
    for (const auto& [seqId, weapon] : weaponDatas_) {
        if (weapon->IsOnMerc() && !IsWeaponHeldByMerc(*weapon)) weapon->UnEquip();
    }
}

// --- tasks ---

void PlayerArchive::UpdateTaskInfo(const std::string& subId, int value) { UpdateTaskInfoInternal(subId, value, false); }

void PlayerArchive::UpdateTaskInfo1(const std::string& subId, int value) { UpdateTaskInfoInternal(subId, value, true); }

void PlayerArchive::UpdateTaskInfoInternal(const std::string& subId, int value, bool accumulate) {
    // Taken once before the loop, so that all tasks touched by one call are judged by the same
    // date. Without a role record the default date stands in.
    const std::string today =
        roleDataArchive_ != nullptr ? roleDataArchive_->CachedNetTime : std::string(core::GameTime::kDefaultCachedNetTime);
    for (const auto& [id, task] : taskDatas_) {
        // Several tasks may share a SubID, so the loop carries on after a match.
        if (task->SubID != subId) continue;
        const auto row = core::FacadeHooks::GetTaskDataById(task->ID);
        if (row == nullptr) {
            // The row was dropped by a data update: the progress cannot be judged, so it is left alone.
            Log::Warning("Task " + task->ID + " has no task row; its progress is not updated");
            continue;
        }
        task->UpdateProgress(*row, value, accumulate, today);
    }
    // Runs once after all the records are updated, also when no task matched.
    core::FacadeHooks::Callback1008();
}

// --- dungeon ---

void PlayerArchive::ResetDungeonLastRound() {
    // A missing role or dungeon record has already been logged by the lookup, so nothing more is
    // reported and nothing changes.
    if (const auto dungeon = GetDungeonDataArchive()) dungeon->LastRound = 1;
}

// --- the init pass ---
// Every step adds a record for every table row that has none; a count that happens to match the
// table's says nothing about which rows are covered.

void PlayerArchive::InitTaskDataArchive() {
    // A fresh record starts on the device date: the cached network date of a new player is the
    // record's old default, and every period would end at the first real network check.
    const std::string today = core::GameTime::GetDateTime().ToDateText();
    // Starts from the table and skips ids that already have a record, so stored progress survives
    // and a second run adds nothing. Records whose row has left the table are not removed.
    for (const auto& [id, row] : core::FacadeHooks::Tables().TaskDataDic) {
        if (taskDatas_.ContainsKey(id)) continue;
        auto record = std::make_shared<TaskDataArchive>();
        record->SetData(*row, today);
        taskDatas_.Add(id, std::move(record));
    }
}

void PlayerArchive::InitPropDataArchive() {
    for (const auto& [id, row] : core::FacadeHooks::Tables().PropDataDic) {
        if (!propDatas_.ContainsKey(id)) AddPropData(id);
    }
}

// Adds no records, unlike its neighbours: it works on the table rows themselves, giving each item
// row the level table to collect from. Both tables have to be loaded by then.
void PlayerArchive::InitPropData() {
    const data::GameTables& gh = core::FacadeHooks::Tables();
    for (const auto& [id, row] : gh.PropDataDic) row->CollectProduceLevels(gh.LevelDataDic);
}

// Writes the slot arrays directly, because the setters would swap marks on the very records being
// read. Slots are not cleared first, so one that no record claims keeps its value, which is empty
// in a new archive. If two records claim the same slot, the later one in the map wins.
void PlayerArchive::InitMercDataArchiveData() {
    for (const auto& [seqId, merc] : mercDatas_) {
        AttachMerc(*merc);
        // The numeric value of EquipNo is the slot number, so 2 fills index 1. Values outside 1..4
        // belong to no slot here and are passed over.
        const int slot = static_cast<int>(merc->EquipNo);
        if (merc->Equip && ValidSlot(slot)) mercSeqIDs_[slot - 1] = seqId;
    }
    for (const auto& [seqId, weapon] : weaponDatas_) {
        const int slot = static_cast<int>(weapon->EquipNo);
        if (weapon->Equip && ValidSlot(slot)) weaponSeqIDs_[slot - 1] = seqId;
    }
    for (const auto& [id, skin] : skinDatas_) {
        // Only the first skin marked as worn is considered; the loop stops there even if its table
        // row is missing.
        if (!skin->Equip) continue;
        // A worn skin the table no longer has keeps the previous choice (the lookup logs the miss).
        if (const auto row = core::FacadeHooks::GetPlayerSkinDataById(id, core::OnMiss::Log)) skinID_ = row->ID;
        break;
    }
}

void PlayerArchive::InitLevelDataArchive() {
    // Read once, so all records added in this pass start on the same date even if midnight falls
    // in between.
    const std::string today = core::GameTime::GetDateTime().ToDateText();
    for (const auto& [id, row] : core::FacadeHooks::Tables().LevelDataDic) {
        if (levelDatas_.ContainsKey(id)) continue;
        auto record = std::make_shared<LevelDataArchive>();
        record->Init(*row, today);
        levelDatas_.Add(id, std::move(record));
    }
}

void PlayerArchive::InitTutorialDataArchive() {
    for (const auto& [key, row] : core::FacadeHooks::Tables().TutorialDataDic) {
        // The table is keyed by the whole tutorial key but the records by its ID alone. Where rows
        // share an ID, the first one sets up the record and the rest are skipped.
        if (tutorialDatas_.ContainsKey(key.ID)) continue;
        auto record = std::make_shared<archive::TutorialDataArchive>();
        record->Init(*row);
        tutorialDatas_.Add(key.ID, std::move(record));
    }
}

void PlayerArchive::InitDailyDataArchive() {
    for (const auto& [key, row] : core::FacadeHooks::Tables().DailyDataDic) {
        // Here the whole key identifies the record, including the week that GetDailyDatasOfWeek
        // filters by.
        if (dailyDatas_.ContainsKey(key)) continue;
        auto record = std::make_shared<DailyDataArchive>();
        record->InitData(*row);
        dailyDatas_.Add(key, std::move(record));
    }
}

void PlayerArchive::InitRedeemDataArchive() {
    for (const auto& [code, row] : core::FacadeHooks::Tables().RedeemDataDic) {
        // A code that already has a record is left as it is, so what the player's record says
        // about it is not reset by the table.
        if (redeemDatas_.ContainsKey(code)) continue;
        auto record = std::make_shared<RedeemDataArchive>();
        record->SetData(*row);
        redeemDatas_.Add(code, std::move(record));
    }
}

void PlayerArchive::InitDailogueDataArchive() {
    // The dialogue records are built from the story dialogue table, under the same ids.
    for (const auto& [id, row] : core::FacadeHooks::Tables().StoryDialogDic) {
        if (dailogueDatas_.ContainsKey(id)) continue;
        auto record = std::make_shared<DailogueDataArchive>();
        record->SetData(*row);
        dailogueDatas_.Add(id, std::move(record));
    }
}

void PlayerArchive::InitDungeonDataArchive() {
    // These ids are what the role record's dungeonKey.ID is looked up by, so a dungeon absent from
    // both table and save has no round to reset.
    for (const auto& [id, entry] : core::FacadeHooks::Tables().DungeonCountDataDic) {
        if (dungeonDatas_.ContainsKey(id)) continue;
        auto record = std::make_shared<DungeonDataArchive>();
        record->SetData(*entry);
        dungeonDatas_.Add(id, std::move(record));
    }
}

std::string PlayerArchive::ToString() const {
    // Index 0 is slot 1. The mercenary slots are not part of the text.
    return " SkinID=" + skinID_ + " WeaponID1=" + weaponSeqIDs_[0] + " WeaponID2=" + weaponSeqIDs_[1] +
           " WeaponID3=" + weaponSeqIDs_[2] + " WeaponID4=" + weaponSeqIDs_[3];
}

}  // namespace archive
