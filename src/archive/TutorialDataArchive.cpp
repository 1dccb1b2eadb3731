#include "src/archive/TutorialDataArchive.h"

#include <nlohmann/json.hpp>

#include "src/data/TableRow.h"
#include "src/data/TutorialData.h"

namespace archive {

void TutorialDataArchive::LoadData(const nlohmann::json& object) {
    ID = data::GetText(object, "ID");
    IsCompleted = data::GetBool(object, "IsCompleted");
}

nlohmann::json TutorialDataArchive::ToJson() const {
    return nlohmann::json{{"ID", ID}, {"IsCompleted", IsCompleted ? "True" : "False"}};
}

void TutorialDataArchive::Init(const data::TutorialData& row) {
    ID = row.dataKey.ID;
    IsCompleted = false;
}

}  // namespace archive
