#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace data {
class DungeonCountData;
}

namespace archive {

/// The player's progress in one dungeon.
class DungeonDataArchive {
public:
    /// Dungeon id; the map key.
    std::string ID;
    /// Stored flag, kept for the file.
    bool UnLock = false;
    /// Paid continue credit.
    int FreeCount = 0;
    /// Highest round reached in any run.
    int BestRound = 1;
    /// Round reached in the current run.
    int LastRound = 1;
    /// Highest round whose reward has been given.
    int DrawMaxRound = 0;
    /// Runs finished through the last round.
    int PassedTimes = 0;

    /// A fresh record for a dungeon of the dungeon summary.
    void SetData(const data::DungeonCountData& c);
    /// Reads the seven keys; "DrawMaxRound" and "PassedTimes" keep their value when missing.
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// The fields as name=value pairs, for logs.
    std::string ToString() const;
};

}  // namespace archive
