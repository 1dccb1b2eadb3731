#include "src/archive/AnalyseDataArchive.h"

#include "src/archive/RecordFields.h"

namespace archive {

namespace {

using R = AnalyseDataArchive;

// The stored keys in the written order.
const data::Field<R> kFields[] = {
    {"ID", &R::ID},
    {"Count", &R::Count},
};

}  // namespace

void AnalyseDataArchive::LoadData(const nlohmann::json& object) { RecordFields::Read(*this, kFields, object); }

nlohmann::ordered_json AnalyseDataArchive::ToJson() const { return RecordFields::ToJson(*this, kFields); }

}  // namespace archive
