/*
 * Starts a dungeon's tally at one, because the row passed to Init is itself the first round
 * counted.
 */
#include "src/data/DungeonCountData.h"

#include "src/data/DungeonData.h"

namespace data {

void DungeonCountData::Init(const DungeonData& first) {
    DungeonID = first.dataKey.ID;
    RoundCount = 1;
}

std::string DungeonCountData::ToString() const {
    return "DungeonID=" + DungeonID + " RoundCount=" + std::to_string(RoundCount);
}

}  // namespace data
