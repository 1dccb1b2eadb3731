// The facade's equipment queries (gun slots, mercenary slots, worn skin, star advance) and its
// game time and daily-gift forwarders.

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/data/MercStarData.h"
#include "src/data/PlayerSkinData.h"
#include "src/data/WeaponStarData.h"

namespace core {
namespace {

using archive::MercDataArchive;
using WeaponRecord = archive::WeaponDataArchive;

// The slot queries are asked before the load too (a battle scene started on its own); they answer
// nothing then instead of failing.
const archive::PlayerArchive* LoadedArchive(const GameHelper& gh, const char* what) {
    // The pointer is borrowed from gh.PlayerArchive, so use it within the call and don't store it:
    // replacing the facade's archive can leave it dangling.
    return ArchiveLoaded(gh, what) ? gh.PlayerArchive.get() : nullptr;
}

// A missing role record counts as slot 1 shown, and every ShowWeapon value other than 1 means slot
// 2. The shown and not-shown queries and setters below all decide through this test, which keeps
// them pointing at opposite slots.
bool ShowsSlot1(const archive::PlayerArchive& pa) { return pa.RoleData() == nullptr || pa.RoleData()->ShowWeapon == 1; }

// Two steps: the slot number gives the sequence id stored in the archive, and that id gives the
// weapon record. `what` is the caller's name, passed to the load check for its log line.
std::shared_ptr<WeaponRecord> WeaponInSlot(const GameHelper& gh, int slot, const char* what) {
    const archive::PlayerArchive* pa = LoadedArchive(gh, what);
    return pa == nullptr ? nullptr : pa->GetWeaponDataArchiveById(pa->WeaponSeqID(slot));
}

// The lookup is quiet, so a slot whose id has no mercenary record gives null without a log line.
// The four slot getters share one caller name, so a line from the load check does not tell which
// slot was asked for.
std::shared_ptr<MercDataArchive> MercInSlot(const GameHelper& gh, int slot) {
    const archive::PlayerArchive* pa = LoadedArchive(gh, "GetMercDataArchiveSeqID");
    return pa == nullptr ? nullptr : pa->GetMercDataArchive(pa->MercSeqID(slot), OnMiss::Quiet);
}

}  // namespace

// --- gun slots ---

std::shared_ptr<WeaponRecord> GameHelper::WeaponDataArchive() const { return WeaponInSlot(*this, 1, "WeaponDataArchive"); }

// Slot 2, although the name carries no number; WeaponDataArchive() is its slot 1 counterpart.
// Mixing up the two swaps the player's guns.
std::shared_ptr<WeaponRecord> GameHelper::GetWeaponDataArchive() const {
    return WeaponInSlot(*this, 2, "GetWeaponDataArchive");
}

// With ShowWeapon 1 this returns the slot 1 record, with ShowWeapon 2 the slot 2 record. Null
// means that the archive is not loaded or that the slot's id has no record.
std::shared_ptr<WeaponRecord> GameHelper::GetWeaponDataArchiveByShowWeapon() const {
    const archive::PlayerArchive* pa = LoadedArchive(*this, "GetWeaponDataArchiveByShowWeapon");
    if (pa == nullptr) return nullptr;
    return ShowsSlot1(*pa) ? WeaponDataArchive() : GetWeaponDataArchive();
}

// The mirror of GetWeaponDataArchiveByShowWeapon: the same test with the branches swapped, so the
// two read different slots for the same ShowWeapon.
std::shared_ptr<WeaponRecord> GameHelper::GetWeaponDataArchiveNotShown() const {
    const archive::PlayerArchive* pa = LoadedArchive(*this, "GetWeaponDataArchiveNotShown");
    if (pa == nullptr) return nullptr;
    return ShowsSlot1(*pa) ? GetWeaponDataArchive() : WeaponDataArchive();
}

// Puts another weapon into the slot that is shown now; ShowWeapon itself does not change. With
// ShowWeapon 2, for example, the id goes to slot 2. The id is stored without checking here that a
// weapon record has it.
void GameHelper::SetShowWeaponSeqId(const std::string& seqId) {
    if (LoadedArchive(*this, "SetShowWeaponSeqId") == nullptr) return;
    if (ShowsSlot1(*PlayerArchive)) PlayerArchive->SetWeaponSeqID1(seqId);
    else PlayerArchive->SetWeaponSeqID2(seqId);
}

// Writes the slot that is not shown, the opposite of SetShowWeaponSeqId: with ShowWeapon 2 the id
// goes to slot 1.
void GameHelper::SetPlayerArchiveWeaponSeqId(const std::string& seqId) {
    if (LoadedArchive(*this, "SetPlayerArchiveWeaponSeqId") == nullptr) return;
    if (ShowsSlot1(*PlayerArchive)) PlayerArchive->SetWeaponSeqID2(seqId);
    else PlayerArchive->SetWeaponSeqID1(seqId);
}

std::shared_ptr<data::WeaponStarData> GameHelper::GetWeaponStarDataNo1() const {
    const auto weapon = WeaponDataArchive();
    return weapon == nullptr ? nullptr : GetWeaponStarData(weapon->WeaponID, OnMiss::Log);
}

// The silent variant of GetWeaponStarDataNo1: it tests the archive pointer itself instead of going
// through the load check, and looks up both the record and the star row without logging a miss.
std::shared_ptr<data::WeaponStarData> GameHelper::FindWeaponStarDataNo1() const {
    if (PlayerArchive == nullptr) return nullptr;
    const auto* weapon = PlayerArchive->WeaponDatas().Find(PlayerArchive->WeaponSeqID1());
    return weapon == nullptr ? nullptr : GetWeaponStarData((*weapon)->WeaponID, OnMiss::Quiet);
}

std::shared_ptr<data::WeaponStarData> GameHelper::GetWeaponStarDataNo2() const {
    const auto weapon = GetWeaponDataArchive();
    return weapon == nullptr ? nullptr : GetWeaponStarData(weapon->WeaponID, OnMiss::Log);
}

// More than a test: when the next star exists, the weapon's id has already been changed to it on
// return, so calling twice advances twice. On false the weapon is untouched.
bool GameHelper::CanAdvanceWeapon(archive::WeaponDataArchive& weapon) const {
    const auto star = GetWeaponStarData(weapon.WeaponID, OnMiss::Log);
    if (star == nullptr) return false;
    // Star ids are the base id followed by the star in at least two digits: base "1001" at star 2
    // gives "100103". A table row with another id layout would not be found.
    const std::string nextId = star->WeaponBaseID + engine::Format("{0:D2}", star->Star + 1);
    if (GetWeaponStarData(nextId, OnMiss::Log) == nullptr) {
        engine::Log::Info("进阶失败，不存在下一阶武器！" + nextId);
        return false;
    }
    weapon.WeaponID = nextId;
    return true;
}

// --- mercenary slots and the worn skin ---

std::shared_ptr<MercDataArchive> GameHelper::GetMercDataArchiveSeqID1() const { return MercInSlot(*this, 1); }
std::shared_ptr<MercDataArchive> GameHelper::GetMercDataArchiveSeqID2() const { return MercInSlot(*this, 2); }
std::shared_ptr<MercDataArchive> GameHelper::GetMercDataArchiveSeqID3() const { return MercInSlot(*this, 3); }
std::shared_ptr<MercDataArchive> GameHelper::GetMercDataArchiveSeqID4() const { return MercInSlot(*this, 4); }

// Goes through slots 1 to 4 in order and keeps the records whose Equip flag is set. If slots 1 and
// 3 qualify, the result has two entries, slot 1 first, so an index in the list is not a slot
// number. Without an archive the list is empty and nothing is logged.
std::vector<std::shared_ptr<MercDataArchive>> GameHelper::GetFieldedMercArchives() const {
    std::vector<std::shared_ptr<MercDataArchive>> fielded;
    if (PlayerArchive == nullptr) return fielded;
    for (int slot = 1; slot <= 4; ++slot) {
        auto merc = PlayerArchive->GetMercDataArchive(PlayerArchive->MercSeqID(slot), OnMiss::Quiet);
        if (merc != nullptr && merc->Equip) fielded.push_back(std::move(merc));
    }
    return fielded;
}

bool GameHelper::HasFieldedMerc() const { return !GetFieldedMercArchives().empty(); }

// The record's MercID is the id of a star row, not of a base row; the base data is reached through
// that star row.
std::shared_ptr<data::MercData> GameHelper::GetMercData(const archive::MercDataArchive& merc, OnMiss onMiss) const {
    const auto star = data::MercStarData::GetData(merc.MercID, onMiss);
    return star == nullptr ? nullptr : star->MercBaseData;
}

// `merc` may refer to a destroyed record after this call unless the caller holds its own shared
// pointer to it.
void GameHelper::RemoveMerc(const archive::MercDataArchive& merc) {
    if (LoadedArchive(*this, "RemoveMerc") == nullptr) return;
    // Copy the id first: the record may be the last owner of itself once it leaves the map.
    const std::string seqId = merc.SeqID;
    PlayerArchive->RemoveMerc(seqId);
}

std::shared_ptr<data::PlayerSkinData> GameHelper::GetCurrentPlayerSkinData() const {
    const archive::PlayerArchive* pa = LoadedArchive(*this, "GetCurrentPlayerSkinData");
    return pa == nullptr ? nullptr : GetPlayerSkinDataById(pa->SkinID(), OnMiss::Log);
}

// --- game time and daily gifts ---

engine::DateTime GameHelper::GetTime(int year, int month, int day, int hour, int minute, int second) {
    return GameTime::GetTime(year, month, day, hour, minute, second);
}

engine::DateTime GameHelper::GetYearStart(int year) { return GameTime::GetYearStart(year); }

engine::DateTime GameHelper::GetDateTime() { return GameTime::GetDateTime(); }

long long GameHelper::XXTime() { return GameTime::XXTime(); }

// Without a role record the answer comes from GameTime's default cached time, so callers get a
// usable date in either case.
engine::DateTime GameHelper::RoleCachedNetTime() const {
    if (!ArchiveLoaded(*this, "RoleCachedNetTime", ArchivePart::Role))
        return GameTime::GetRoleCachedNetTime(GameTime::kDefaultCachedNetTime);
    return PlayerArchive->RoleData()->RoleCachedNetTime();
}

void GameHelper::SetRoleCachedNetTime(engine::DateTime value) {
    if (!ArchiveLoaded(*this, "SetRoleCachedNetTime", ArchivePart::Role, engine::LogLevel::Warning,
                       "; " + value.ToDateText() + " is not kept"))
        return;
    PlayerArchive->RoleData()->SetRoleCachedNetTime(value);
}

Dic<data::DailyKey, std::shared_ptr<data::DailyData>, data::DailyKeyComparer, data::DailyKeyComparer>
GameHelper::GetDailyDataByWeek(int week) const {
    return GameTime::GetDailyDataByWeek(DailyDataDic, week);
}

std::shared_ptr<data::DailyData> GameHelper::GetDailyData(const data::DailyKey& key) const {
    const auto* found = GameTime::GetDailyData(DailyDataDic, key);
    return found == nullptr ? nullptr : *found;
}

}  // namespace core
