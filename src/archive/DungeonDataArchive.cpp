/*
 * Sets up a dungeon's progress record and passes it through one field table for loading, saving
 * and logging. Two later entries in that table use the Kept rule, so an object without them leaves
 * the present values alone.
 */
#include "src/archive/DungeonDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/data/DungeonCountData.h"

namespace archive {

namespace {

using R = DungeonDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"UnLock", &R::UnLock},
    {"FreeCount", &R::FreeCount},
    {"BestRound", &R::BestRound},
    {"LastRound", &R::LastRound},
    {"DrawMaxRound", &R::DrawMaxRound, data::FieldRule::Kept},
    {"PassedTimes", &R::PassedTimes, data::FieldRule::Kept},
};

}  // namespace

void DungeonDataArchive::SetData(const data::DungeonCountData& c) {
    ID = c.DungeonID;
    UnLock = false;
    FreeCount = 0;
    // Rounds start at 1 but DrawMaxRound at 0, so round 1 counts as reached and not yet rewarded.
    BestRound = 1;
    LastRound = 1;
    DrawMaxRound = 0;
    PassedTimes = 0;
}

void DungeonDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json DungeonDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string DungeonDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
