#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "src/data/DungeonKey.h"

namespace data {

/// One row of "Datas/bin_dungeon": the level one round of a dungeon plays.
class DungeonData {
public:
    /// Dungeon id and round; the table key.
    DungeonKey dataKey;
    /// Id of the level this round plays.
    std::string LevelID;

    /// Reads "ID", "Round" and "LevelID".
    void SetData(const nlohmann::json& row);
    /// The key's text, then " Name=" and the level id.
    std::string ToString() const;
};

}  // namespace data
