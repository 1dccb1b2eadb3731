#pragma once
// The level object's clock and alarm: the level starts sneaking while it has patrol paths and
// fighting once the alarm is raised; every death passes through here to the pass controller.
// The births of the path roles come with the enemies.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace data {
class LevelData;
}  // namespace data

namespace battle {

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

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<PathController> pathController;
};

}  // namespace battle
