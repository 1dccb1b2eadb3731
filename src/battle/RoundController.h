#pragma once
// The level object's clock and alarm, and when the roles of the enemy paths appear. A level
// starts sneaking while it has patrol paths (each patrol role is born once, at its entry time)
// and fights once the alarm is raised: then only the battle paths are served, their roles born
// and reborn by entry time, birth limit, batch and rebirth delay. Every death passes through
// here to the pass controller.
//
// Rules:
// - The clock runs on scaled time and is not reset by the alarm, so battle roles whose entry
//   time passed while sneaking appear together on the first frame after it.
// - A rebirth waits killBackTime after the dead body is hidden, not after the death.
// - When the alarm is first seen, patrol paths whose enemy was never born count as cleared:
//   that enemy never appears, and the level can still be passed.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace data {
class LevelData;
}  // namespace data

namespace battle {

class BattlePathEnemy;
class PathController;
class RoleNavData;

/// When the level's roles appear.
class RoundController : public engine::Behaviour {
    LS_COMPONENT(RoundController, engine::Behaviour)
public:
    /// The level's record, set by the level loader.
    std::shared_ptr<data::LevelData> levelData;
    /// Seconds since the level object started (scaled time).
    float RoundElapsed = 0.0f;
    /// Battle paths are served; set by the path controller and the player's first shot.
    bool RoundAlarmRaised = false;

    /// The path controller on the same object, or null.
    PathController* GetPathController() const;
    /// Passes a death on to the current level's pass controller.
    virtual void OnRoleKilled(const RoleNavData& data);
    /// Restarts the clock; the alarm stays.
    void Reset();
    /// Only logs.
    void Clean();
    /// Births a battle path's role when its time has come (see the rules).
    void UpdatePathBirth(BattlePathEnemy* path, float deltaTime);

protected:
    void Awake() override;
    void Update() override;

private:
    void ClearUnbornPatrolPaths(PathController& paths);

    engine::Handle<PathController> pathController;
    bool alarmSeen_ = false;
};

}  // namespace battle
