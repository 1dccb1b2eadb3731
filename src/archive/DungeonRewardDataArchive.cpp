/*
 * Stores the unlock mark of a dungeon round's reward, with the id and round of its key laid out
 * flat beside it in the stored object through the field table's accessors.
 */
#include "src/archive/DungeonRewardDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/data/DungeonRewardData.h"

namespace archive {

namespace {

using R = DungeonRewardDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", [](R& r) -> std::string& { return r.dataKey.ID; }},
    {"Round", [](R& r) -> int& { return r.dataKey.Round; }},
    {"UnLock", &R::UnLock},
};

}  // namespace

void DungeonRewardDataArchive::InitRewardData(const data::DungeonRewardData& r) {
    dataKey.Init(r.dataKey);
    // Making the record from a row is itself the unlock; a default-constructed record stays
    // locked.
    UnLock = true;
}

void DungeonRewardDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json DungeonRewardDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string DungeonRewardDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
