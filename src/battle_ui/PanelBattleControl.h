#pragma once
// The heads-up panel of a battle. For now what the battle interface and the level loader call:
// its root, the kill handler it subscribes when created, the combo check, the round, boss and
// VIP warnings and the player connection. The controls, labels and per-frame display come with
// the battle controls.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class ProgressBar;
}  // namespace engine::ui
namespace core {
class TriggerTimer;
}  // namespace core
namespace data {
class EnemySkinData;
}  // namespace data
namespace battle {
class RoleNavData;
}  // namespace battle

namespace battle_ui {

class BattleUIController;

/// The battle's heads-up panel.
class PanelBattleControl : public engine::Behaviour {
    LS_COMPONENT(PanelBattleControl, engine::Behaviour)
public:
    /// The container the battle interface shows and hides (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleControl;
    /// Round warning of a dungeon (a one-shot timer on the warning's own object).
    engine::Handle<core::TriggerTimer> roundWarningTimer;
    /// Boss warning.
    engine::Handle<core::TriggerTimer> bossWarningTimer;
    /// VIP warning.
    engine::Handle<core::TriggerTimer> vipWarningTimer;
    /// The player's hit points as a fraction (set on the panel object).
    engine::Handle<engine::ui::ProgressBar> hpProgressBar;
    /// Seconds the level allows and seconds left of them.
    float timeTotal = 0.0f;
    float timeLeft = 0.0f;

    /// Seconds of the level used so far.
    float PassedTime() const { return timeTotal - timeLeft; }

    /// Shows the panel.
    void EnterShow();
    /// Subscribes to the player and its weapon control once the player exists.
    void ConnectPlayer();
    /// Counts the kill into the combo, before the kill is raised.
    virtual void CheckComboKill(const battle::RoleNavData& data);
    /// The kill handler: kill effects and drops.
    virtual void OnPathRoleKilled(const battle::RoleNavData& data);
    /// Refreshes the round display of a dungeon.
    void ChangeRound();
    /// Shows the round warning and runs its timer.
    void ShowRoundWarning(int round);
    /// Shows the boss warning and runs its timer.
    void ShowBossWarning(const std::shared_ptr<data::EnemySkinData>& skin);
    /// Shows the VIP warning and runs its timer.
    void ShowVipWarning(const std::shared_ptr<data::EnemySkinData>& skin);

    /// A new life of the player: no magazine change and no rocket warning running.
    void Birth();
    /// The magazine countdown runs.
    bool IsChangingMag() const { return magCountdown_ > 0.0f; }
    /// Starts the magazine countdown: the reload seconds of the weapon in hand, on scaled time.
    void ChangeMagStart();
    /// Shows the warning of an enemy rocket in flight.
    void ShowRPGWarning();
    /// Stops it (the rocket exploded or was shot down).
    void StopRPGWarning();
    /// The rocket warning shows.
    bool IsRPGWarning() const { return rpgWarning_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnWarningDone(engine::GameObject* target, engine::GameObject* owner);

    engine::Handle<BattleUIController> uiController_;
    float magCountdown_ = 0.0f;
    bool rpgWarning_ = false;
};

}  // namespace battle_ui
