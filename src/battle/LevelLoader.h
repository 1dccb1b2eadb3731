#pragma once
// The level loader of a chapter scene. The scene holds a chapter's scenery; the playable
// content of one level (paths, roles, rules) is a level object loaded from "Levels/". The
// loader loads the current level's object when the scene starts and wires its three
// controllers, keeps the player and the mercenaries (which outlive level objects), carries four
// kill counters from one level object to the next, and in a dungeon moves to the next round:
// it records the round, shows the round warning and, when the warning is over, resets the
// level object, swaps in the next round's or loads another chapter scene.
//
// Rules:
// - A level that cannot load (no record, a missing level object, or one without the three
//   controllers) is logged and, one frame later, left as an abandoned battle.
// - A round change waits for its warning; asking for another meanwhile only logs.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace data {
class LevelData;
}  // namespace data

namespace battle {

class PassController;
class PathController;
class RoleMerc;
class RolePlayer;
class RoundController;

/// Loads level objects into a chapter scene.
class LevelLoader : public engine::Behaviour {
    LS_COMPONENT(LevelLoader, engine::Behaviour)
public:
    using LevelLoadedDelegate = engine::Event<>;

    /// Raised after a level object is wired.
    LevelLoadedDelegate OnLevelLoaded;

    /// The controllers of the current level object; null when none (or destroyed).
    RoundController* CurRoundController() const;
    PathController* CurPathController() const;
    PassController* CurPassController() const;
    /// The current level object.
    engine::GameObject* LevelObject() const;

    /// The player role, set by the first path controller of the scene.
    RolePlayer* CurRolePlayer() const;
    void SetCurRolePlayer(RolePlayer* player);
    RolePlayer* GetPlayer() const { return CurRolePlayer(); }
    /// The mercenaries, filled by the first path controller of the scene.
    const std::vector<engine::Handle<RoleMerc>>& CurRoleMercs() const { return roleMercs; }
    void SetCurRoleMercs(std::vector<engine::Handle<RoleMerc>> mercs) { roleMercs = std::move(mercs); }

    /// The scene was opened without the menu (the archive was not loaded at creation).
    bool LoadArchiveFirst() const { return loadArchiveFirst; }
    /// The dungeon round just cleared.
    const std::string& PrevLevelID() const { return prevLevelID_; }
    /// The dungeon round to play next.
    const std::string& NextLevelID() const { return nextLevelID_; }

    /// Loads the level object of the current level (by the scene's name when opened directly).
    void LoadLevelConfig();
    /// Replaces the level object by that of `levelData`.
    void LoadLevelConfig(const std::shared_ptr<data::LevelData>& levelData);
    /// A dungeon round was passed: the next round, or the end of the dungeon.
    void DungeonNextLevel();
    /// The round warning is over: reset, swap or change the chapter scene.
    void OnRoundWarningDone(engine::GameObject* target, engine::GameObject* owner);

protected:
    void Awake() override;
    void Start() override;

private:
    bool WireLevelObject(engine::GameObject* object, const std::shared_ptr<data::LevelData>& levelData);
    void AbandonBattle();

    engine::Handle<engine::GameObject> levelObject;
    engine::Handle<RoundController> roundController;
    engine::Handle<PathController> pathController;
    engine::Handle<PassController> passController;
    engine::Handle<RolePlayer> rolePlayer;
    std::vector<engine::Handle<RoleMerc>> roleMercs;
    bool loadArchiveFirst = false;
    std::string prevLevelID_;
    std::string nextLevelID_;
    bool roundChangePending_ = false;
};

}  // namespace battle
