#pragma once
// The win panel of a normal level. For now its root and its opening; the rewards, rating and
// card choice come with the result panels.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle_ui {

/// The win panel.
class PanelBattleWin : public engine::Behaviour {
    LS_COMPONENT(PanelBattleWin, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleWin;

    /// Shows the panel.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace battle_ui
