/*
 * Loads, saves and prints a skin record through one shared field table, so the three operations
 * work from the same keys; a new stored field needs its entry there.
 */
#include "src/archive/PlayerSkinDataArchive.h"

#include "src/archive/RecordFields.h"

namespace archive {

namespace {

using R = PlayerSkinDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"Equip", &R::Equip},
    {"Amount", &R::Amount},
};

}  // namespace

void PlayerSkinDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json PlayerSkinDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string PlayerSkinDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
