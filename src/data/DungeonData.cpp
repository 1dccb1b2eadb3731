/*
 * Fills a dungeon round's key and level id from a JSON row, and renders both as one line of text.
 */
#include "src/data/DungeonData.h"

#include <nlohmann/json.hpp>

#include "src/data/TableRow.h"

namespace data {

void DungeonData::SetData(const nlohmann::json& row) {
    dataKey.ID = GetText(row, "ID");
    dataKey.Round = GetInt(row, "Round");
    LevelID = GetText(row, "LevelID");
}

std::string DungeonData::ToString() const { return dataKey.ToString() + " Name=" + LevelID; }

}  // namespace data
