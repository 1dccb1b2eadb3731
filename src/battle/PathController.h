#pragma once
// The paths of a level object. When the level object starts it collects every path from four
// named children, sorts the enemy and hostage paths into sets by entity type, creates the path
// roles hidden, creates (or reuses) the player and the mercenaries and puts them on their
// paths, and decides whether the level starts sneaking or fighting. During the battle it
// answers which paths still hold a living role, keeps the cleared-path lists that decide
// whether all enemies and bosses are killed, and passes every death on.
//
// Rules:
// - Queries of a set that does not exist give 0, null or an empty list; a level without such
//   paths counts as cleared.
// - A path whose role could not be made stays out of every set.
// - The player and the mercenaries are the level loader's; a second level object of the scene
//   re-binds the player to its path and leaves the mercenaries where they are.

#include <map>
#include <vector>

#include "engine/Component.h"
#include "src/battle/BattlePathBatch.h"
#include "src/battle/ConvergeFireData.h"
#include "src/battle/EntityType.h"
#include "src/battle/NavPathGroup.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace archive {
class MercDataArchive;
}  // namespace archive
namespace data {
class PlayerSkinData;
}  // namespace data
namespace battle_ui {
class BattleUIController;
}  // namespace battle_ui

namespace battle {

class LevelLoader;
class NavPathBase;
class RoleMerc;
class RoleNavData;

/// The paths of one level object.
class PathController : public engine::Behaviour {
    LS_COMPONENT(PathController, engine::Behaviour)
public:
    /// How the level's paths find their points (set on the level object).
    PathVersion pathVersions = PathVersion::PathVersion2;
    /// The level's battle batches (set on the level object).
    std::vector<BattlePathBatch> navBatchs;
    /// Aim and shot enemy of converge fire.
    ConvergeFireData ConvergeFireTarget;

    // --- queries ---
    BattlePathSet* GetBattlePathSet(EntityType type);
    PatrolPathSet* GetPatrolPathSet(EntityType type);
    int GetBattlePathCount(EntityType type) const;
    int GetPatrolPathCount(EntityType type) const;
    int GetClearedBattlePathCount(EntityType type) const;
    int GetClearedPatrolPathCount(EntityType type) const;
    bool IsBattleRoleClear(EntityType type) const;
    bool IsPatrolRoleClear(EntityType type) const;
    /// Both kinds cleared for AllEnemy.
    bool IsEnemyClear() const;
    /// Both kinds cleared for EnemyBoss.
    bool IsBossClear() const;
    /// A new list of the set's paths whose role is not dead, in set order.
    std::vector<NavPathBase*> GetAllAlivePatrolPath(EntityType type) const;
    std::vector<NavPathBase*> GetAllAliveBattlePath(EntityType type) const;
    /// The patrol list followed by the battle list.
    std::vector<NavPathBase*> GetAllAlivePath(EntityType type) const;
    std::vector<NavPathBase*> GetAllAlivePath() const { return GetAllAlivePath(EntityType::AllEnemy); }
    /// A random living patrol path, else a random living battle path; null when none.
    NavPathBase* GetRandomAlivePath(EntityType type) const;
    NavPathBase* GetRandomAlivePath() const { return GetRandomAlivePath(EntityType::AllEnemy); }
    NavPathBase* GetRandomAlivePatrolPath(EntityType type) const;
    NavPathBase* GetRandomAliveBattlePath(EntityType type) const;
    /// From a random start, the first living path to the end, then from the beginning.
    static NavPathBase* PickRandomAlivePath(const std::vector<engine::Handle<NavPathBase>>& paths);
    /// The converge-fire enemy's path while that enemy lives, else null.
    NavPathBase* GetConvergeFirePath() const;

    // --- sets ---
    static void AddPathToSet(EntityType type, NavPathBase* path, std::map<EntityType, BattlePathSet>& sets);
    static void AddPathToSet(EntityType type, NavPathBase* path, std::map<EntityType, PatrolPathSet>& sets);
    void AddBattlePath(EntityType type, NavPathBase* path) { AddPathToSet(type, path, battlePathSets); }

    // --- operations ---
    /// The battle interface's death handler.
    virtual void OnPathRoleKilled(const RoleNavData& data);
    /// The converge-fire event handler.
    void OnConvergeFire();
    void UpdateBattleClear(const RoleNavData& data);
    void UpdatePatrolClear(const RoleNavData& data);
    void UpdateClearList(const RoleNavData& data);
    /// The same level replayed: battle paths and batches start again, cleared battle sets empty.
    void Reset();
    /// Only logs.
    void Clean();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    template <class Path, class Set>
    void CollectPaths(const char* childName, std::map<EntityType, Set>& sets, const char* countLine);
    template <class Set>
    void LogPathCounts(const std::map<EntityType, Set>& sets, const char* countLine) const;
    void SpawnPlayer();
    void BindPlayerPath();
    void SpawnMercs();
    bool LoadMerc(std::vector<engine::Handle<RoleMerc>>& list, const std::shared_ptr<archive::MercDataArchive>& merc);
    void BindMercPaths();
    void InitRoundAlarm();
    std::string GetAnimatorPath(const data::PlayerSkinData& skin) const;
    LevelLoader* Loader() const;

    std::map<EntityType, BattlePathSet> battlePathSets;
    std::map<EntityType, PatrolPathSet> patrolPathSets;
    std::map<EntityType, BattlePathSet> clearedBattlePathSets;
    std::map<EntityType, PatrolPathSet> clearedPatrolPathSets;
    engine::Handle<battle_ui::BattleUIController> battleUI_;
    bool subscribed_ = false;
};

}  // namespace battle
