#pragma once

#include <memory>
#include <string>
#include <vector>

namespace data {

class DungeonRewardData;

/// One dungeon's reward records in table order; shares the records of the facade's reward map.
class DungeonRewardList {
public:
    /// Dungeon id.
    std::string ID;
    /// The dungeon's reward records, in table order (the loader appends them).
    std::vector<std::shared_ptr<DungeonRewardData>> ItemDatas;
};

}  // namespace data
