#pragma once
// The loading cover of a battle scene, shown while a chapter scene is loaded and when the battle
// is left. It has no behaviour of its own.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle_ui {

/// The loading cover.
class PanelBattleLoading : public engine::Behaviour {
    LS_COMPONENT(PanelBattleLoading, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleLoading;

    /// Shows the panel.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace battle_ui
