#pragma once
// The fail panel of a normal level. For now its root, the reason of the loss and its opening; its
// buttons and poster come with the result panels.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/battle_ui/GameState.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle_ui {

/// The fail panel.
class PanelBattleFail : public engine::Behaviour {
    LS_COMPONENT(PanelBattleFail, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleFail;
    /// The reason of the loss, written by the battle interface in its fail and revive states.
    FailType currentFailType = FailType::Identity;

    /// Shows the panel.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace battle_ui
