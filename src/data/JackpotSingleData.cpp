#include "src/data/JackpotSingleData.h"

#include <nlohmann/json.hpp>

#include "engine/Text.h"
#include "src/data/TableRow.h"

namespace data {

void JackpotSingleData::LoadData(const nlohmann::json& row) {
    ID = GetText(row, "ID");
    Name = GetText(row, "Name");
    Rank = GetInt(row, "Rank");
    ItemID = GetText(row, "ItemID");
    ItemAmount = GetInt(row, "ItemAmount");
}

std::string JackpotSingleData::ToString() const {
    return engine::Format("ID={0} Name={1} Rank={2} ItemID={3} ItemAmount={4}", ID, Name, Rank, ItemID, ItemAmount);
}

}  // namespace data
