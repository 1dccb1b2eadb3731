/*
 * Moves a dialogue record to and from its stored object; loading, saving and the log text share
 * one field table.
 */
#include "src/archive/DailogueDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/data/DailogueData.h"

namespace archive {

namespace {

using R = DailogueDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"IsDone", &R::IsDone},
};

}  // namespace

// Takes only the id from the row and clears the done mark, so a reused record starts over.
void DailogueDataArchive::SetData(const data::DailogueData& d) {
    ID = d.ID;
    IsDone = false;
}

void DailogueDataArchive::LoadData(const nlohmann::json& node) { RecordFields::Read(*this, kFields, node); }

nlohmann::ordered_json DailogueDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

std::string DailogueDataArchive::ToString() const { return RecordFields::ToString(*this, kFields); }

}  // namespace archive
