#include "src/archive/AnalyseDataArchive.h"

#include <nlohmann/json.hpp>

#include "src/data/TableRow.h"

namespace archive {

void AnalyseDataArchive::LoadData(const nlohmann::json& object) {
    ID = data::GetText(object, "ID");
    Count = data::GetInt(object, "Count");
}

nlohmann::json AnalyseDataArchive::ToJson() const { return nlohmann::json{{"ID", ID}, {"Count", std::to_string(Count)}}; }

}  // namespace archive
