#pragma once

#include <functional>
#include <string>

namespace data {

/// A dungeon round: dungeon id and round number, compared by value.
struct DungeonKey {
    std::string ID;
    int Round = 0;
    bool operator==(const DungeonKey&) const = default;
};

/// Hashes a key by its id and round.
struct DungeonKeyComparer {
    std::size_t operator()(const DungeonKey& k) const {
        return std::hash<std::string>()(k.ID) * 31u + std::hash<int>()(k.Round);
    }
    bool operator()(const DungeonKey& a, const DungeonKey& b) const { return a == b; }
};

}  // namespace data
