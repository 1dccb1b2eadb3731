#pragma once
// Watches for a role level-up during the battle; when one happened, the front end's level-up
// card comes between the result panel and the exit, and its OK leaves the battle as passed.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace frontend {
class PanelLevelUp;
}  // namespace frontend

namespace battle_ui {

class BattleUIController;

/// The level-up step of the result panels.
class PanelBattleLevelUp : public engine::Behaviour {
    LS_COMPONENT(PanelBattleLevelUp, engine::Behaviour)
public:
    /// The level-up card (set on the panel object).
    engine::Handle<frontend::PanelLevelUp> panelLevelUp;

    /// A role level-up happened in this battle.
    bool HasLevelUp() const { return hasLevelUp_; }
    void SetHasLevelUp(bool value) { hasLevelUp_ = value; }

    /// Hides the battle panels and shows the level-up panel.
    void EnterShow();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRoleLevelUp(int oldLevel, int newLevel);
    void OnDoneBtnClick(engine::GameObject* card);

    engine::Handle<BattleUIController> _battleUIController;
    bool hasLevelUp_ = false;
};

}  // namespace battle_ui
