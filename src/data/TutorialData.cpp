/*
 * Copies tutorial steps and speakers from their table rows; a step's id and number go together
 * into its dataKey.
 */
#include "src/data/TutorialData.h"

#include <nlohmann/json.hpp>

#include "src/data/TableRow.h"

namespace data {

void TutorialData::SetData(const nlohmann::json& row) {
    dataKey.ID = data::GetText(row, "ID");
    dataKey.Step = data::GetInt(row, "Step");
    PortaitSprite = data::GetText(row, "PortaitSprite");
    PortaitName = data::GetText(row, "PortaitName");
    PortaitContent = data::GetText(row, "PortaitContent");
    // A missing or empty cell gives false, but a numeric 0 becomes the text "0" and gives true.
    PauseGame = data::GetBool(row, "PauseGame");
}

void SpeakerData::SetData(const nlohmann::json& row) {
    SpeakerID = data::GetText(row, "SpeakerID");
    Sprite = data::GetText(row, "Sprite");
    Name = data::GetText(row, "Name");
}

}  // namespace data
