#pragma once
// The result panel of an uncharted run. For now its root and its opening; the score and rewards
// come with the result panels.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle_ui {

/// The uncharted result panel.
class PanelBattleUnchartedOver : public engine::Behaviour {
    LS_COMPONENT(PanelBattleUnchartedOver, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleUnchartedOver;

    /// Shows the panel.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace battle_ui
