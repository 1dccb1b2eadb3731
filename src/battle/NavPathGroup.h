#pragma once
// A group of paths of one entity type, as the path controller sorts them. A path may belong to
// several groups (its own kind, all enemies, all but the player).

#include <vector>

#include "engine/Handle.h"
#include "src/battle/EntityType.h"

namespace battle {

class NavPathBase;

/// The paths of one entity type.
class NavPathGroup {
public:
    /// The paths in the order they were added.
    const std::vector<engine::Handle<NavPathBase>>& Paths() const { return paths; }
    /// The entity type of the group.
    EntityType GroupEntityType() const { return groupEntityType_; }
    void SetGroupEntityType(EntityType type) { groupEntityType_ = type; }

    /// Empties the group.
    void ClearPaths() { paths.clear(); }
    /// Appends a path.
    void AddPath(NavPathBase* path);
    /// Reset on every path, in list order.
    void ResetAllPaths();

protected:
    std::vector<engine::Handle<NavPathBase>> paths;

private:
    EntityType groupEntityType_ = EntityType::Identity;
};

/// A group of battle paths.
class BattlePathSet : public NavPathGroup {};

/// A group of patrol paths.
class PatrolPathSet : public NavPathGroup {};

}  // namespace battle
