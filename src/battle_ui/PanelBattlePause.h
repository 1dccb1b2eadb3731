#pragma once
// The pause panel. For now its root and its opening; its settings and buttons come with the
// pause panel.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle_ui {

/// The pause panel.
class PanelBattlePause : public engine::Behaviour {
    LS_COMPONENT(PanelBattlePause, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattlePause;

    /// Shows the panel.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace battle_ui
