// Level progress of the player archive: recording a won normal level, unlocking what follows
// from it on every difficulty, and the star totals of the level selection. The unlock rule
// itself is the facade's.

#include "engine/Log.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/FacadeHooks.h"
#include "src/data/GameTables.h"
#include "src/core/GameTime.h"
#include "src/core/PlatformHooks.h"
#include "src/data/LevelData.h"

namespace archive {

void PlayerArchive::RecordLevelPass(int stars) {
    const std::shared_ptr<data::LevelData> row = core::FacadeHooks::GetCurrentLevelData();
    if (row == nullptr) {
        engine::Log::Warning("RecordLevelPass: no current level; the pass is not recorded");
        return;
    }
    std::shared_ptr<LevelDataArchive> record = GetLevelDataArchive(row->ID, core::OnMiss::Quiet);
    if (record == nullptr) {
        // The init pass makes a record for every row; a row added since still deserves its pass.
        engine::Log::Warning("RecordLevelPass: level " + row->ID + " had no progress record; creating it");
        record = std::make_shared<LevelDataArchive>();
        record->Init(*row, core::GameTime::GetDateTime().ToDateText());
        levelDatas_.Set(row->ID, record);
    }

    core::PlatformHooks::CountEventPassStar(stars, row->ID);
    if (record->RecordLevelPass(stars)) {
        const std::string subId = LevelDataArchive::PassTaskSubID(row->HardLevel);
        if (!subId.empty()) UpdateTaskInfo(subId, row->Level);
    }
    UpdateTaskInfo1("1006", 1);

    std::shared_ptr<data::LevelData> next;
    core::FacadeHooks::TryGetNextLevel(next);

    switch (row->HardLevel) {
        case 1:
            RefreshLevelUnlocks(2);
            RefreshLevelUnlocks(3);
            break;
        case 2:
            RefreshLevelUnlocks(1);
            RefreshLevelUnlocks(3);
            break;
        case 3:
            RefreshLevelUnlocks(1);
            RefreshLevelUnlocks(2);
            break;
        default: break;
    }
}

void PlayerArchive::RefreshLevelUnlocks(int hardLevel) {
    for (const auto& [id, row] : core::FacadeHooks::Tables().LevelDataDic) {
        if (row == nullptr || !row->LevelTypeIsNormal() || row->HardLevel != hardLevel) continue;
        const std::shared_ptr<LevelDataArchive> record = GetLevelDataArchive(row->ID, core::OnMiss::Quiet);
        if (record == nullptr || record->UnLock) continue;

        // Only the first locked level of the difficulty is tried, so one pass opens at most one.
        if (core::FacadeHooks::IsLevelUnlocked(*row)) {
            if (roleDataArchive_ == nullptr) {
                engine::Log::Warning("RefreshLevelUnlocks: no role archive is loaded; no unlock tip is set");
            } else if (hardLevel == 1) {
                roleDataArchive_->HardUnlockTip1 = true;
            } else if (hardLevel == 2) {
                roleDataArchive_->HardUnlockTip2 = true;
            } else if (hardLevel == 3) {
                roleDataArchive_->HardUnlockTip3 = true;
            }
        }
        return;
    }
}

void PlayerArchive::RefreshStarTotals() {
    totalStar_ = 0;
    gotStar_ = 0;
    for (const auto& [id, record] : levelDatas_) {
        if (record == nullptr || !record->UnLock) continue;
        totalStar_ += 3;
        gotStar_ += record->MaxStar;
    }
}

}  // namespace archive
