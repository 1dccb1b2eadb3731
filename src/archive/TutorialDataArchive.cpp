/*
 * Remembers whether one tutorial has been completed and maps that to saved JSON through one field
 * table. Init takes the id from the row's key and clears completion, so on a loaded record it
 * discards the stored state.
 */
#include "src/archive/TutorialDataArchive.h"

#include "src/archive/RecordFields.h"
#include "src/data/TutorialData.h"

namespace archive {

namespace {

using R = TutorialDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"IsCompleted", &R::IsCompleted},
};

}  // namespace

void TutorialDataArchive::LoadData(const nlohmann::json& object) { RecordFields::Read(*this, kFields, object); }

nlohmann::ordered_json TutorialDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

void TutorialDataArchive::Init(const data::TutorialData& row) {
    ID = row.dataKey.ID;
    IsCompleted = false;
}

}  // namespace archive
