/*
 * Tracks one level's passes, stars and daily sweeps, and stores them through a shared field table.
 * RecordLevelPass changes only this record and reports a first pass, leaving the caller to find
 * the matching sub-task with PassTaskSubID.
 */
#include "src/archive/LevelDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/data/LevelData.h"

namespace archive {

namespace {

using R = LevelDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"Pass", &R::Pass},
    {"UnLock", &R::UnLock},
    {"MaxStar", &R::MaxStar},
    {"RakeCount", &R::RakeCount},
    {"RakeTime", &R::RakeTime},
};

}  // namespace

void LevelDataArchive::Init(const data::LevelData& row, const std::string& today) {
    ID = row.ID;
    Pass = false;
    UnLock = false;
    MaxStar = 0;
    RakeCount = 0;
    RakeTime = today;
}

// Touches only the sweep count and its day; pass, unlock and stars outlast the daily reset.
void LevelDataArchive::ResetRakeCount(const std::string& cachedNetDate) {
    RakeCount = 0;
    RakeTime = cachedNetDate;
}

bool LevelDataArchive::RecordLevelPass(int stars) {
    // Read before Pass is set, since afterwards a first pass looks like a repeat.
    const bool first = !Pass;
    Pass = true;
    // A weaker replay keeps the best: with MaxStar 3, a pass with 2 stars leaves 3.
    if (stars > MaxStar) MaxStar = stars;
    return first;
}

std::string LevelDataArchive::PassTaskSubID(int hardLevel) {
    switch (hardLevel) {
        case 1: return "1000";
        case 2: return "1100";
        case 3: return "1200";
        default: return {};
    }
}

void LevelDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json LevelDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string LevelDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
