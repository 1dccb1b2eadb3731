/*
 * Loads, saves and starts the record of whether one tutorial has been completed.
 */
#include "src/frontend/TutorialDataArchive.h"

#include <nlohmann/json.hpp>

#include "src/data/TableRow.h"
#include "src/frontend/TutorialData.h"

namespace frontend {

void TutorialDataArchive::LoadData(const nlohmann::json& object) {
    ID = data::GetText(object, "ID");
    IsCompleted = data::GetBool(object, "IsCompleted");
}

nlohmann::json TutorialDataArchive::ToJson() const {
    // The flag is written as the text "True" or "False", not as a JSON boolean, so LoadData has to
    // read that text back.
    return nlohmann::json{{"ID", ID}, {"IsCompleted", IsCompleted ? "True" : "False"}};
}

void TutorialDataArchive::Init(const TutorialData& row) {
    ID = row.dataKey.ID;
    IsCompleted = false;
}

}  // namespace frontend
