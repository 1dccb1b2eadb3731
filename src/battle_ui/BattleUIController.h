#pragma once
// The hub of a battle scene. It lives on the battle interface object beside the battle panels
// and the level loader, and every battle object reaches it through CurBattleUIController. It
// hands out the level's controllers, the player and the mercenaries; runs the battle's state
// machine (every change is raised through OnGameChanged, and its own handler shows and hides
// the panels, sets the time scale and, on leaving, writes the counters, saves and returns to
// the menu scene); is the entry of the kill chain; and chooses the camera of a decisive kill.
//
// Rules:
// - A setter asked for the state already held does nothing.
// - Win and Fail are final: from them only BattleExit is accepted; Exit accepts nothing.
// - ShowEnemyPose is accepted only while the battle runs; its time-out acts only while the close-up
//   still holds the state.
// - A panel missing at creation is logged, and its later uses are skipped.

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "src/battle_ui/GameState.h"

namespace engine {
class Object;
}  // namespace engine
namespace core {
class GlobalEventArgs;
}  // namespace core
namespace frontend {
class ConfirmDialog;
}  // namespace frontend
namespace battle {
class LevelLoader;
class PassController;
class PathController;
class RoleBase;
class RoleMerc;
class RoleNavData;
class RolePlayer;
class RoundController;
}  // namespace battle

namespace battle_ui {

class PanelBattleControl;
class PanelBattleDungeonOver;
class PanelBattleFail;
class PanelBattleHp;
class PanelBattleLevelUp;
class PanelBattleLoading;
class PanelBattlePause;
class PanelBattleRevive;
class PanelBattleUnchartedOver;
class PanelBattleWin;

/// The battle scene's controller.
class BattleUIController : public engine::Behaviour {
    LS_COMPONENT(BattleUIController, engine::Behaviour)
public:
    using OnGameChangedDelegate = engine::Event<GameState>;
    using OnRoleKilledDelegate = engine::Event<const battle::RoleNavData&>;

    /// The controller of the loaded scene, searched for when the cache is empty; null when none.
    static BattleUIController* CurBattleUIController();

    /// Raised after every state change with the new state.
    OnGameChangedDelegate OnGameChanged;
    /// Raised for every death, after the combo check.
    OnRoleKilledDelegate OnRoleKilled;

    /// The panels, found on this object at creation.
    engine::Handle<PanelBattleControl> panelBattleControl;
    engine::Handle<PanelBattleHp> panelBattleHp;
    engine::Handle<PanelBattleFail> panelBattleFail;
    engine::Handle<PanelBattleWin> panelBattleWin;
    engine::Handle<PanelBattleDungeonOver> panelBattleDungeonOver;
    engine::Handle<PanelBattleUnchartedOver> panelBattleUnchartedOver;
    engine::Handle<PanelBattlePause> panelBattlePause;
    engine::Handle<PanelBattleRevive> panelBattleRevive;
    engine::Handle<PanelBattleLoading> panelBattleLoading;
    engine::Handle<PanelBattleLevelUp> panelBattleLevelUp;
    /// The scene's confirm dialog (set on the scene object).
    engine::Handle<frontend::ConfirmDialog> confirmDialog;
    /// The dialog of the revive panel (set on the scene object).
    engine::Handle<frontend::ConfirmDialog> reviveDialog;

    // --- accessors ---
    battle::LevelLoader* GetLevelLoader() const;
    battle::RoundController* GetRoundController() const;
    battle::PathController* GetPathController() const;
    battle::PassController* GetPassController() const;
    battle::RolePlayer* GetRolePlayer() const;
    /// The mercenaries; empty without a loader.
    std::vector<battle::RoleMerc*> GetRoleMercs() const;
    frontend::ConfirmDialog* GetConfirmDialog() const;
    /// The current state.
    GameState GetGameState() const { return m_GameState; }
    /// How the battle is being left.
    battle_ui::LevelState LevelState() const { return levelState_; }
    /// The state is Normal or ResumeGame.
    bool IsGameRunning() const;
    /// Opens the confirm dialog with an empty title.
    void ShowConfirmDialog(const std::string& content, bool showBtnOk, bool showBtnClose, bool showVideoIcon);
    /// Opens the confirm dialog with a title.
    void ShowConfirmDialog(const std::string& title, const std::string& content);

    // --- state setters ---
    void ShowLoadingPanel();
    void ShowNormalPanel();
    void ShowPausePanel();
    void PauseGame();
    void ResumeGame();
    /// The decisive kill's camera: bullet time or the kill camera.
    void ShowBulletTime(const battle::RoleNavData& data);
    /// The enemy close-up, while the battle runs.
    void ShowEnemyPose(battle::RoleBase* enemy);
    void ShowRevivePanel(FailType failType);
    void ShowFailPanel(FailType failType);
    /// ShowFailPanel with the fail panel's stored reason.
    void ShowFailPanel();
    void ShowWinPanel();
    void BattleExit(battle_ui::LevelState levelState);

    // --- kills and rewards ---
    /// The combo check, then OnRoleKilled.
    void KillRole(const battle::RoleNavData& data);
    /// Grants 10 hot diamonds.
    void AddHotDiamond();
    /// A successful "AddHotCoin" reward video grants the hot diamonds.
    void OnHotDiamondAddEvent(engine::Object* sender, const core::GlobalEventArgs& eventArgs);
    /// The enemy close-up is over; back to the player's view unless the state moved on meanwhile.
    void OnEnemyPoseTimeOut();

    /// Hides the roots of every panel but the damage numbers and the level-up panel.
    void HideAllPanel();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool SetState(GameState state);
    void OnGameStateChanged(GameState state);
    void ShowResultPanel();
    void LeaveBattle();
    void ApplyReturnUIType();
    void SelectNextLevelIfPassed();

    static engine::Handle<BattleUIController> m_BattleUIController;

    engine::Handle<battle::LevelLoader> levelLoader;
    GameState m_GameState = GameState::Normal;
    battle_ui::LevelState levelState_ = battle_ui::LevelState::Pass;
    bool subscribedAdEvent_ = false;
};

}  // namespace battle_ui
