// The facade's level selection and progress queries: which kind of level is played next, which
// level is current, finding levels, and the unlock rule of the campaign levels.

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/ArchiveGuard.h"
#include "src/core/GameHelper.h"
#include "src/core/GameTime.h"
#include "src/data/DungeonData.h"
#include "src/data/LevelData.h"

namespace core {

namespace {

// The role record, or null with a line naming the caller.
archive::RoleDataArchive* RoleOf(const GameHelper& helper, const char* caller) {
    // Borrowed from the archive: the callers use it within one call and never store it.
    return ArchiveLoaded(helper, caller, ArchivePart::Role) ? helper.PlayerArchive->RoleData().get() : nullptr;
}

// The progress record of a level row; a row the archive lacks (added to the table after the
// last load) gets a fresh locked record instead of breaking the queries.
std::shared_ptr<archive::LevelDataArchive> EnsureLevelRecord(archive::PlayerArchive& archive,
                                                             const data::LevelData& row) {
    if (auto record = archive.GetLevelDataArchive(row.ID, OnMiss::Quiet)) return record;
    engine::Log::Warning("Level " + row.ID + " had no progress record; creating it");
    auto record = std::make_shared<archive::LevelDataArchive>();
    record->Init(row, GameTime::GetDateTime().ToDateText());
    // Storing the record before returning it matters: the caller's changes then reach the archive,
    // and the next query finds this record instead of creating a second one.
    archive.LevelDatas().Set(row.ID, record);
    return record;
}

}  // namespace

// Switches the facade to campaign play and stores the choice in the role record. Without a role
// record nothing changes, not even LevelType. With a difficulty such as 0 or 4, LevelType still
// becomes Normal but the stored difficulty stays as it was.
void GameHelper::SelectNormalLevel(const data::LevelData& level) {
    archive::RoleDataArchive* const role = RoleOf(*this, "SelectNormalLevel");
    if (role == nullptr) return;
    LevelType = core::LevelType::Normal;
    // A difficulty outside 1..3 would be saved and leave no current level; keep the old choice.
    if (level.HardLevel < 1 || level.HardLevel > 3) {
        role->SetLevelHardById(level);  // logs the unknown difficulty, stores nothing
        return;
    }
    role->LevelHardNormal = level.HardLevel;
    role->SetLevelHardById(level);
}

// Selects an uncharted level, despite the general name. The id is what GetCurrentLevelData reads
// back later; the campaign choice is kept in other fields and survives.
void GameHelper::SetLevelData(const data::LevelData& levelData) {
    archive::RoleDataArchive* const role = RoleOf(*this, "SetLevelData");
    if (role == nullptr) return;
    LevelType = core::LevelType::Uncharted;
    role->LevelIDUncharted = levelData.ID;
    role->LevelHardUncharted = levelData.HardLevel;
}

void GameHelper::SelectDungeon(const data::DungeonKey& key) {
    archive::RoleDataArchive* const role = RoleOf(*this, "SelectDungeon");
    if (role == nullptr) return;
    LevelType = core::LevelType::Dungeon;
    role->dungeonKey.Init(key);
    // Raised last, so that handlers asking for the current dungeon or level already get the new
    // selection.
    OnDungeonSelected.Raise();
}

// LevelType picks which stored choice counts: the uncharted id, the dungeon key followed to the
// dungeon's LevelID, or, for every other kind, the campaign level of the stored difficulty. Null
// when the role record or the row is not found.
std::shared_ptr<data::LevelData> GameHelper::GetCurrentLevelData() const {
    const archive::RoleDataArchive* const role = RoleOf(*this, "GetCurrentLevelData");
    if (role == nullptr) return nullptr;
    switch (LevelType) {
        case core::LevelType::Uncharted: return GetLevelDataById(role->LevelIDUncharted);
        case core::LevelType::Dungeon: {
            const auto dungeon = GetCurrentDungeonData();
            return dungeon == nullptr ? nullptr : GetLevelDataById(dungeon->LevelID);
        }
        default: return GetLevelDataById(role->GetLevelHardNormal());
    }
}

// Reads the stored key whatever LevelType is, so during a campaign level it still returns the
// dungeon chosen last.
std::shared_ptr<data::DungeonData> GameHelper::GetCurrentDungeonData() const {
    const archive::RoleDataArchive* const role = RoleOf(*this, "GetCurrentDungeonData");
    if (role == nullptr) return nullptr;
    return GetGungeonData(role->dungeonKey, OnMiss::Log);
}

std::shared_ptr<data::LevelData> GameHelper::GetLevelDataById(const std::string& levelId) const {
    if (const auto* row = LevelDataDic.Find(levelId)) return *row;
    engine::Log::Info("未检索到关卡数据！" + levelId);
    return nullptr;
}

// The table is keyed by id, so this scans it and returns the first row with both numbers, skipping
// null rows. The cost grows with the table; prefer GetLevelDataById when the id is known.
std::shared_ptr<data::LevelData> GameHelper::GetLevelData(int hardLevel, int level, OnMiss onMiss) const {
    for (const auto& [id, row] : LevelDataDic)
        if (row != nullptr && row->HardLevel == hardLevel && row->Level == level) return row;
    if (onMiss == OnMiss::Log)
        engine::Log::Warning("未找到对应关卡hard=" + std::to_string(hardLevel) + " level=" + std::to_string(level));
    return nullptr;
}

std::shared_ptr<data::DungeonData> GameHelper::GetGungeonData(const data::DungeonKey& key, OnMiss onMiss) const {
    if (const auto* row = ReplicaDic.Find(key)) return *row;
    if (onMiss == OnMiss::Log) engine::Log::Warning("未检索到副本数据！" + key.ToString());
    return nullptr;
}

// Unlocks on demand: when the level before it in the same difficulty is unlocked and passed and
// all three conditions hold, the flag is set in the record and stays set. Take difficulty 2, level
// 5: level 4 of difficulty 2 is passed, but a condition wants 30 stars and the player has 28. The
// stored flag is returned; at 30 stars the next call sets it. Nothing here ever clears the flag.
bool GameHelper::IsLevelUnlocked(const data::LevelData& level) const {
    if (!ArchiveLoaded(*this, "IsLevelUnlocked")) return false;
    const auto record = EnsureLevelRecord(*PlayerArchive, level);

    if (level.Level != 1) {
        // A level whose predecessor is not in the table keeps its stored state.
        const auto previous = GetLevelData(level.HardLevel, level.Level - 1, OnMiss::Quiet);
        if (previous == nullptr) return record->UnLock;
        const auto previousRecord = PlayerArchive->GetLevelDataArchive(previous->ID, OnMiss::Quiet);
        if (previousRecord == nullptr) {
            engine::Log::Warning("未检索到前一关存档信息!" + previous->ID);
            return record->UnLock;
        }
        // Returns the stored flag rather than false, so a level opened directly through
        // UnlockLevel stays open although its predecessor isn't passed.
        if (!previousRecord->UnLock || !previousRecord->Pass) return record->UnLock;
    }

    // Level 1 has no predecessor and comes straight here, so it opens on its conditions alone, or
    // at once when it has none.
    if (!level.HasUnlockCondition() || (CheckUnlockCondition(level.UnlockCondition1, level.UnlockCondition1Ar) &&
                                        CheckUnlockCondition(level.UnlockCondition2, level.UnlockCondition2Ar) &&
                                        CheckUnlockCondition(level.UnlockCondition3, level.UnlockCondition3Ar)))
        record->UnLock = true;
    return record->UnLock;
}

// Kind 1 compares collected stars and kind 2 the role level, both reached at equality. Kinds 3 and
// 4 take `arg` as a level id and ask whether that level is unlocked or passed.
bool GameHelper::CheckUnlockCondition(int kind, int arg) const {
    switch (kind) {
        case 1:
            if (!ArchiveLoaded(*this, "CheckUnlockCondition")) return false;
            return PlayerArchive->GotStar() >= arg;
        case 2: {
            const archive::RoleDataArchive* const role = RoleOf(*this, "CheckUnlockCondition");
            return role != nullptr && role->RoleLevel >= arg;
        }
        case 3:
        case 4: {
            if (!ArchiveLoaded(*this, "CheckUnlockCondition")) return false;
            // A level without a record counts as neither unlocked nor passed.
            const auto record = PlayerArchive->GetLevelDataArchive(std::to_string(arg), OnMiss::Log);
            if (record == nullptr) return false;
            return kind == 3 ? record->UnLock : record->Pass;
        }
        // Any other kind counts as met, so an unused condition slot does not block the level.
        default: return true;
    }
}

// Sets the flag without looking at predecessor or conditions. A level that is in the table but has
// no record gets one first, which is where this differs from ForceUnlockLevel.
void GameHelper::UnlockLevel(const std::string& levelId) const {
    if (!ArchiveLoaded(*this, "UnlockLevel")) return;
    if (auto record = PlayerArchive->GetLevelDataArchive(levelId, OnMiss::Quiet)) {
        record->UnLock = true;
        return;
    }
    const auto row = GetLevelDataById(levelId);
    if (row == nullptr) return;  // no such level: logged by the lookup
    EnsureLevelRecord(*PlayerArchive, *row)->UnLock = true;
}

// Changes existing records only: an id without one is logged and left alone, even when the level
// table has its row.
void GameHelper::ForceUnlockLevel(const std::string& levelId) const {
    if (!ArchiveLoaded(*this, "ForceUnlockLevel")) return;
    if (auto record = PlayerArchive->GetLevelDataArchive(levelId, OnMiss::Quiet)) {
        record->UnLock = true;
        return;
    }
    engine::Log::Info("未检索到关卡存档信息!" + levelId);
}

// The next level has the same difficulty and a number one higher: difficulty 1, level 7 leads to
// difficulty 1, level 8. After the last level of a difficulty there is none, and the search does
// not move on to another difficulty.
bool GameHelper::TryGetNextLevel(std::shared_ptr<data::LevelData>& next) const {
    next = nullptr;
    const auto current = GetCurrentLevelData();
    if (current == nullptr) return false;
    next = GetLevelData(current->HardLevel, current->Level + 1, OnMiss::Quiet);
    if (next == nullptr) return false;
    return IsLevelUnlocked(*next);
}

// Selects through SelectNormalLevel, so a successful call leaves the facade in campaign mode
// whatever kind was being played before.
bool GameHelper::SelectNextLevel() {
    std::shared_ptr<data::LevelData> next;
    if (!TryGetNextLevel(next)) return false;
    SelectNormalLevel(*next);
    return true;
}

// Finds the level and also selects it, trying dungeons first, then the stored uncharted level,
// then the whole level table. The order decides when several share a scene: a dungeon wins over a
// campaign level.
std::shared_ptr<data::LevelData> GameHelper::GetLevelDataBySceneName(const std::string& sceneName) {
    for (const auto& [key, dungeon] : ReplicaDic) {
        if (dungeon == nullptr) continue;
        const auto* level = LevelDataDic.Find(dungeon->LevelID);
        if (level == nullptr || *level == nullptr || (*level)->ChapterPrefab != sceneName) continue;
        // SelectDungeon raises an event: hold the row and the key over it.
        const std::shared_ptr<data::LevelData> found = *level;
        const data::DungeonKey selected = key;
        SelectDungeon(selected);
        return found;
    }

    // Tests the pointers directly because this step is optional: without a role record the search
    // simply goes on to the level table.
    if (PlayerArchive != nullptr && PlayerArchive->RoleData() != nullptr) {
        const auto* uncharted = LevelDataDic.Find(PlayerArchive->RoleData()->LevelIDUncharted);
        if (uncharted != nullptr && *uncharted != nullptr && (*uncharted)->ChapterPrefab == sceneName) {
            const std::shared_ptr<data::LevelData> found = *uncharted;
            SetLevelData(*found);
            return found;
        }
    }

    for (const auto& [id, level] : LevelDataDic) {
        if (level == nullptr || level->ChapterPrefab != sceneName) continue;
        const std::shared_ptr<data::LevelData> found = level;
        SelectNormalLevel(*found);
        return found;
    }

    engine::Log::Warning("未找到对应关卡配置sceneName=" + sceneName);
    // No row uses this scene, so the selection is left as it was and the level current until now
    // is returned, which may be null.
    return GetCurrentLevelData();
}

}  // namespace core
