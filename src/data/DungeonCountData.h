#pragma once

#include <string>

namespace data {

class DungeonData;

/// The number of rounds of one dungeon, counted from its rows while the dungeon table loads.
class DungeonCountData {
public:
    /// Dungeon id.
    std::string DungeonID;
    /// Rows of the dungeon table with this id.
    int RoundCount = 0;

    /// Starts the count from the first row of a dungeon: its id, one round.
    void Init(const DungeonData& first);
    /// "DungeonID=.. RoundCount=..", for logs.
    std::string ToString() const;
};

}  // namespace data
