#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "src/data/DungeonKey.h"

namespace data {
class DungeonRewardData;
}

namespace archive {

/// The unlock mark of one dungeon round's reward.
class DungeonRewardDataArchive {
public:
    /// Dungeon id and round; the map key (owned by the record).
    data::DungeonKey dataKey;
    /// Unlock mark of the reward.
    bool UnLock = false;

    /// A record for a reward row, already unlocked.
    void InitRewardData(const data::DungeonRewardData& r);
    /// Reads "ID", "Round" and "UnLock".
    void LoadData(const nlohmann::json& node);
    /// The record as one object whose values are all texts.
    nlohmann::ordered_json ToJson() const;
    /// "ID=.. Round=.. UnLock=..", for logs.
    std::string ToString() const;
};

}  // namespace archive
