#pragma once

#include <functional>
#include <string>

namespace data {

/// A dungeon round: dungeon id and round number, compared by value.
struct DungeonKey {
    /// Dungeon id.
    std::string ID;
    /// Round within the dungeon; a new key starts at round 1.
    int Round = 1;
    /// Same id (ordinal) and same round.
    bool operator==(const DungeonKey&) const = default;

    /// Copies id and round from another key.
    void Init(const DungeonKey& other) {
        ID = other.ID;
        Round = other.Round;
    }
    /// Same dungeon and round; false for a missing key.
    bool Same(const DungeonKey* other) const { return other && other->ID == ID && other->Round == Round; }
    /// "ID=.. Round=..", for logs.
    std::string ToString() const { return "ID=" + ID + " Round=" + std::to_string(Round); }
};

/// Hashes a key by its id and round.
struct DungeonKeyComparer {
    /// Hash of id and round.
    std::size_t operator()(const DungeonKey& k) const {
        return std::hash<std::string>()(k.ID) * 31u + std::hash<int>()(k.Round);
    }
    /// Equality of two keys.
    bool operator()(const DungeonKey& a, const DungeonKey& b) const { return a == b; }
};

}  // namespace data
