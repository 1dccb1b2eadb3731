/*
 * Loads, saves and logs the lottery counters through one field table, so a counter left out of it
 * would be neither stored nor restored. Apart from loading, nothing here changes the counters;
 * their users write them directly.
 */
#include "src/archive/LotteryDataArchive.h"

#include "src/archive/RecordFields.h"

namespace archive {

namespace {

using R = LotteryDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"SingleCount", &R::SingleCount},
    {"SingleCountPotS", &R::SingleCountPotS},
    {"SingleTime", &R::SingleTime},
    {"AdvCount", &R::AdvCount},
    {"AdvCountPotS", &R::AdvCountPotS},
};

}  // namespace

void LotteryDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json LotteryDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string LotteryDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
