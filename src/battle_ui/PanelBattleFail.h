#pragma once
// The fail panel of a normal level: the reason of the loss, both its buttons leave the battle as
// failed, and each show runs the lose poster set.

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/battle_ui/GameState.h"

namespace engine {
class GameObject;
}  // namespace engine
namespace engine::ui {
class Label;
}  // namespace engine::ui

namespace battle_ui {

class BattleUIController;

/// The fail panel.
class PanelBattleFail : public engine::Behaviour {
    LS_COMPONENT(PanelBattleFail, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleFail;
    engine::Handle<engine::GameObject> goFailOkBtn;
    engine::Handle<engine::GameObject> goFailContinueBtn;
    /// Shows why the battle was lost.
    engine::Handle<engine::ui::Label> reasonLabel;
    /// The reason of the loss, written by the battle interface in its fail and revive states.
    FailType currentFailType = FailType::Identity;

    /// Shows the panel with the reason and runs the lose poster set.
    void EnterShow();
    /// The reason as the player reads it, in the current language.
    static std::string ReasonText(FailType type);
    void OnBtnFailOkClick(engine::GameObject* button);
    void OnBtnFailContinueClick(engine::GameObject* button);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Handle<BattleUIController> _battleUIController;
};

}  // namespace battle_ui
