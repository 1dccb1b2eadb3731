#pragma once
// The whole save state of the one player: one record or one map of records per topic, each
// filled from and written back to one section of the archive file. The loader makes a fresh
// instance for every load attempt and hands it to the facade; everybody else reaches it through
// GameHelper::PlayerArchive and changes the records in place.
//
// Besides holding the records, this is where ownership is decided: the four weapon slots, the
// four mercenary slots, the worn skin, adding and removing weapons, mercenaries and skins, task
// progress, prop amounts with their sign rules, role experience and level progress. The slot
// fields are not stored: they are rebuilt from the records' equipped marks after every load.
//
// Operations live in three files: PlayerArchive.cpp (sections, lookups, slots, ownership, tasks,
// the init pass), PlayerArchiveProps.cpp (props, currencies, experience) and
// PlayerArchiveLevels.cpp (level progress and star totals).

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "src/archive/DailogueDataArchive.h"
#include "src/archive/DailyDataArchive.h"
#include "src/archive/DungeonDataArchive.h"
#include "src/archive/DungeonRewardDataArchive.h"
#include "src/archive/LevelDataArchive.h"
#include "src/archive/LotteryDataArchive.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/MonthCardDataArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/archive/RedeemDataArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/archive/TaskDataArchive.h"
#include "src/archive/VipDataArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/Dic.h"
#include "src/core/OnMiss.h"
#include "src/data/DailyKey.h"
#include "src/data/DungeonKey.h"
#include "src/archive/TutorialDataArchive.h"
#include "src/data/TutorialKey.h"
#include "src/archive/AnalyseDataArchive.h"

namespace archive {

/// The player's save state.
class PlayerArchive {
public:
    /// A map of records by their text key, in insertion order.
    template <class V>
    using Map = core::Dic<std::string, std::shared_ptr<V>>;
    using DailyMap = core::Dic<data::DailyKey, std::shared_ptr<DailyDataArchive>, data::DailyKeyComparer,
                               data::DailyKeyComparer>;
    using DungeonRewardMap = core::Dic<data::DungeonKey, std::shared_ptr<DungeonRewardDataArchive>,
                                       data::DungeonKeyComparer, data::DungeonKeyComparer>;

    /// Every map empty, the four single records absent, every slot empty.
    PlayerArchive();
    ~PlayerArchive();
    PlayerArchive(const PlayerArchive&) = delete;
    PlayerArchive& operator=(const PlayerArchive&) = delete;

    // --- sections ---
    /// The role record; null until its section is read.
    const std::shared_ptr<RoleDataArchive>& RoleData() const { return roleDataArchive_; }
    void SetRoleData(std::shared_ptr<RoleDataArchive> value) { roleDataArchive_ = std::move(value); }
    Map<MercDataArchive>& MercDatas() { return mercDatas_; }
    const Map<MercDataArchive>& MercDatas() const { return mercDatas_; }
    Map<WeaponDataArchive>& WeaponDatas() { return weaponDatas_; }
    const Map<WeaponDataArchive>& WeaponDatas() const { return weaponDatas_; }
    Map<PropDataArchive>& PropDatas() { return propDatas_; }
    const Map<PropDataArchive>& PropDatas() const { return propDatas_; }
    Map<PlayerSkinDataArchive>& SkinDatas() { return skinDatas_; }
    const Map<PlayerSkinDataArchive>& SkinDatas() const { return skinDatas_; }
    Map<TaskDataArchive>& TaskDatas() { return taskDatas_; }
    const Map<TaskDataArchive>& TaskDatas() const { return taskDatas_; }
    Map<LevelDataArchive>& LevelDatas() { return levelDatas_; }
    const Map<LevelDataArchive>& LevelDatas() const { return levelDatas_; }
    Map<archive::TutorialDataArchive>& TutorialDatas() { return tutorialDatas_; }
    const Map<archive::TutorialDataArchive>& TutorialDatas() const { return tutorialDatas_; }
    DailyMap& DailyDatas() { return dailyDatas_; }
    const DailyMap& DailyDatas() const { return dailyDatas_; }
    Map<RedeemDataArchive>& RedeemDatas() { return redeemDatas_; }
    const Map<RedeemDataArchive>& RedeemDatas() const { return redeemDatas_; }
    Map<DailogueDataArchive>& DailogueDatas() { return dailogueDatas_; }
    const Map<DailogueDataArchive>& DailogueDatas() const { return dailogueDatas_; }
    Map<DungeonDataArchive>& DungeonDatas() { return dungeonDatas_; }
    const Map<DungeonDataArchive>& DungeonDatas() const { return dungeonDatas_; }
    DungeonRewardMap& DungeonRewardDatas() { return dungeonRewardDatas_; }
    const DungeonRewardMap& DungeonRewardDatas() const { return dungeonRewardDatas_; }
    Map<archive::AnalyseDataArchive>& AnalyseDatas() { return analyseDatas_; }
    const Map<archive::AnalyseDataArchive>& AnalyseDatas() const { return analyseDatas_; }
    const std::shared_ptr<LotteryDataArchive>& RoleLotteryData() const { return lotteryData_; }
    void SetRoleLotteryData(std::shared_ptr<LotteryDataArchive> value) { lotteryData_ = std::move(value); }
    const std::shared_ptr<VipDataArchive>& RoleVipData() const { return vipData_; }
    void SetRoleVipData(std::shared_ptr<VipDataArchive> value) { vipData_ = std::move(value); }
    const std::shared_ptr<MonthCardDataArchive>& RoleMonthCardData() const { return monthCardData_; }
    void SetRoleMonthCardData(std::shared_ptr<MonthCardDataArchive> value) { monthCardData_ = std::move(value); }
    /// Sections of the file this build does not know (a newer build's), by key, kept exactly as
    /// read so that the next save writes them back.
    nlohmann::json& UnknownSections() { return unknownSections_; }
    const nlohmann::json& UnknownSections() const { return unknownSections_; }

    /// The fixed sequence id of the temporary record of a weapon tried in a level; such a record
    /// never enters the weapon map.
    const std::string TryWeaponSeqID = "TryWeaponSeqID";

    // --- lookups: the record, or null; a miss logs its message followed by the key ---
    std::shared_ptr<WeaponDataArchive> GetWeaponDataArchiveById(const std::string& seqId) const;
    std::shared_ptr<MercDataArchive> GetMercDataArchive(const std::string& seqId, core::OnMiss onMiss) const;
    std::shared_ptr<PlayerSkinDataArchive> GetSkinDataArchive(const std::string& skinId, core::OnMiss onMiss) const;
    std::shared_ptr<LevelDataArchive> GetLevelDataArchive(const std::string& levelId, core::OnMiss onMiss) const;
    std::shared_ptr<DailogueDataArchive> GetDailogueDataArchive(const std::string& id, core::OnMiss onMiss) const;
    std::shared_ptr<TaskDataArchive> GetTaskDataArchive(const std::string& taskId) const;
    std::shared_ptr<archive::TutorialDataArchive> GetTutorialDataArchive(const std::string& tutorialId) const;
    /// The record of the current tutorial key's id.
    std::shared_ptr<archive::TutorialDataArchive> GetCurrentTutorialDataArchive() const;
    /// The record of the role record's current dungeon.
    std::shared_ptr<DungeonDataArchive> GetDungeonDataArchive() const;
    std::shared_ptr<DailyDataArchive> GetDailyDataArchive(const data::DailyKey& key) const;
    /// The redeem record of `code`, or null; never logs.
    std::shared_ptr<RedeemDataArchive> FindRedeemDataArchive(const std::string& code) const;
    /// A new map of the daily records of `week`, under their own keys (empty when none).
    DailyMap GetDailyDatasOfWeek(int week) const;

    // --- slots ---
    const std::string& SkinID() const { return skinID_; }
    void SetSkinID(const std::string& value);
    const std::string& MercSeqID1() const { return mercSeqIDs_[0]; }
    const std::string& MercSeqID2() const { return mercSeqIDs_[1]; }
    const std::string& MercSeqID3() const { return mercSeqIDs_[2]; }
    const std::string& MercSeqID4() const { return mercSeqIDs_[3]; }
    void SetMercSeqID1(const std::string& value) { SetMercSeqID(1, value); }
    void SetMercSeqID2(const std::string& value) { SetMercSeqID(2, value); }
    void SetMercSeqID3(const std::string& value) { SetMercSeqID(3, value); }
    void SetMercSeqID4(const std::string& value) { SetMercSeqID(4, value); }
    const std::string& WeaponSeqID1() const { return weaponSeqIDs_[0]; }
    const std::string& WeaponSeqID2() const { return weaponSeqIDs_[1]; }
    const std::string& WeaponSeqID3() const { return weaponSeqIDs_[2]; }
    const std::string& WeaponSeqID4() const { return weaponSeqIDs_[3]; }
    void SetWeaponSeqID1(const std::string& value) { SetWeaponSeqID(1, value); }
    void SetWeaponSeqID2(const std::string& value) { SetWeaponSeqID(2, value); }
    void SetWeaponSeqID3(const std::string& value) { SetWeaponSeqID(3, value); }
    void SetWeaponSeqID4(const std::string& value) { SetWeaponSeqID(4, value); }
    /// The sequence id in mercenary slot 1..4; empty for any other slot.
    const std::string& MercSeqID(int slot) const;
    /// Slot setter by number (1..4); other numbers are logged and ignored.
    void SetMercSeqID(int slot, const std::string& value);
    /// The sequence id in weapon slot 1..4; empty for any other slot.
    const std::string& WeaponSeqID(int slot) const;
    /// Slot setter by number (1..4); other numbers are logged and ignored.
    void SetWeaponSeqID(int slot, const std::string& value);

    // --- ownership ---
    /// A new weapon record under a fresh sequence id, not equipped; returns the id.
    std::string AddWeapon(const std::string& weaponId, int amount, int level);
    /// A new mercenary record under a fresh sequence id, not fielded; returns the id.
    std::string AddMerc(const std::string& mercId, int amount, int level);
    /// Raises the amount of the skin's record, or adds a record for it.
    void AddSkin(const std::string& skinId, int amount);
    void RemoveWeapon(const std::string& seqId);
    void RemoveMerc(const std::string& seqId);
    /// Whether a shown weapon record has `weaponId` (or, with sameBase, the same base weapon).
    bool HasWeapon(const std::string& weaponId, bool sameBase) const;
    /// Unequips every weapon marked as carried by a mercenary that no fielded mercenary holds.
    void ReleaseUnheldMercWeapons();
    /// Whether a mercenary in slots 1..4 carries this very record.
    bool IsWeaponHeldByMerc(const WeaponDataArchive& weapon) const;
    /// Whether `merc` (may be null) carries this very record.
    static bool IsWeaponHeldByMerc(const MercDataArchive* merc, const WeaponDataArchive& weapon);
    /// Lets a mercenary record reach its carried weapon in this archive; every mercenary record put
    /// into the map goes through here (the loader does it for the records it reads).
    void AttachMerc(MercDataArchive& merc);

    // --- tasks ---
    /// Keeps the larger of each matching task's progress and `value`.
    void UpdateTaskInfo(const std::string& subId, int value);
    /// Adds `value` to each matching task's progress.
    void UpdateTaskInfo1(const std::string& subId, int value);

    // --- tutorial state ---
    data::TutorialKey& CurrentTutorialKey() { return currentTutorialKey_; }
    const data::TutorialKey& CurrentTutorialKey() const { return currentTutorialKey_; }
    void SetCurrentTutorialKey(data::TutorialKey value) { currentTutorialKey_ = std::move(value); }
    bool IsTutorialHandling() const { return isTutorialHandling_; }
    void SetIsTutorialHandling(bool value) { isTutorialHandling_ = value; }

    // --- dungeon ---
    /// The current dungeon's record starts its next run at round 1.
    void ResetDungeonLastRound();

    // --- the init pass, in the order the loader runs it ---
    void InitTaskDataArchive();
    void InitPropDataArchive();
    void InitPropData();
    /// Rebuilds the weapon, mercenary and skin slots from the records' equipped marks.
    void InitMercDataArchiveData();
    void InitLevelDataArchive();
    void InitTutorialDataArchive();
    void InitDailyDataArchive();
    void InitRedeemDataArchive();
    void InitDailogueDataArchive();
    void InitDungeonDataArchive();

    /// " SkinID=.. WeaponID1=.. WeaponID2=.. WeaponID3=.. WeaponID4=..".
    std::string ToString() const;

    // --- props, currencies and experience (PlayerArchiveProps.cpp) ---
    /// The amount of the item; an item without a record gets one (amount 0) on first read.
    int Add2SavePropData(const std::string& id);
    void AddPropCount(const std::string& id, int count);
    void LostPropCount(const std::string& id, int count);
    int Grenade();
    int Rpg();
    int Aid();
    int Revive();
    int Energy();
    int Coin();
    int Diamond();
    int HotDiamond();
    int Exp();
    void AddEnergy(int count);
    void AddCoin(int count);
    void AddDiamond(int count);
    void AddHotDiamond(int count);
    void LostEnergy(int count);
    void LostCoin(int count);
    void LostDiamond(int count);
    void LostHotDiamond(int count);
    void AddGrenadeCount(int count);
    void AddRpgCount(int count);
    void AddAidCount(int count);
    void AddReviveCount(int count);
    void LostGrenadeCount(int count);
    void LostRpgCount(int count);
    void LostAidCount(int count);
    void LostReviveCount(int count);
    /// Adds experience, gaining as many role levels as it pays for.
    void AddExp(int count);

    // --- level progress (PlayerArchiveLevels.cpp) ---
    /// Records a won normal level with `stars` (1..3) and unlocks what follows from it.
    void RecordLevelPass(int stars);
    /// Recounts TotalStar (3 per unlocked level) and GotStar (best stars of those levels).
    void RefreshStarTotals();
    int TotalStar() const { return totalStar_; }
    int GotStar() const { return gotStar_; }

private:
    /// A fresh sequence id that no weapon or mercenary record uses; empty without a role record.
    std::string NextFreeSeqID();
    bool SwapWeaponSlot(const std::string& current, const std::string& next);
    void SwapMercSlot(int slot, const std::string& current, const std::string& next);
    void UpdateTaskInfoInternal(const std::string& subId, int value, bool accumulate);
    std::shared_ptr<DungeonDataArchive> GetDungeonDataArchive(const std::string& dungeonId) const;

    int Add2SavePropDataInternal(const std::string& id);
    void UpdatePropValueById(const std::string& id, int target);
    bool AddPropData(const std::string& id);
    int LevelUpByExp(int exp);
    void RefreshLevelUnlocks(int hardLevel);

    std::shared_ptr<RoleDataArchive> roleDataArchive_;
    Map<MercDataArchive> mercDatas_;
    Map<WeaponDataArchive> weaponDatas_;
    Map<PropDataArchive> propDatas_;
    Map<PlayerSkinDataArchive> skinDatas_;
    Map<TaskDataArchive> taskDatas_;
    Map<LevelDataArchive> levelDatas_;
    Map<archive::TutorialDataArchive> tutorialDatas_;
    DailyMap dailyDatas_;
    Map<RedeemDataArchive> redeemDatas_;
    Map<DailogueDataArchive> dailogueDatas_;
    Map<DungeonDataArchive> dungeonDatas_;
    DungeonRewardMap dungeonRewardDatas_;
    Map<archive::AnalyseDataArchive> analyseDatas_;
    std::shared_ptr<LotteryDataArchive> lotteryData_;
    std::shared_ptr<VipDataArchive> vipData_;
    std::shared_ptr<MonthCardDataArchive> monthCardData_;
    nlohmann::json unknownSections_ = nlohmann::json::object();
    int totalStar_ = 0;
    int gotStar_ = 0;
    std::string skinID_;
    std::string mercSeqIDs_[4];
    std::string weaponSeqIDs_[4];
    data::TutorialKey currentTutorialKey_;
    bool isTutorialHandling_ = false;
};

}  // namespace archive
