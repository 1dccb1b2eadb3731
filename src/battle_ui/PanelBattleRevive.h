#pragma once
// The revive panel. For now its root and its opening; the revive offer and its payment come with
// the revive panel.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle_ui {

/// The revive panel.
class PanelBattleRevive : public engine::Behaviour {
    LS_COMPONENT(PanelBattleRevive, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleRevive;

    /// Shows the panel.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace battle_ui
