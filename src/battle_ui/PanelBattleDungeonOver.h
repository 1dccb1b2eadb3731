#pragma once
// The result panel of a dungeon run. For now its root and its opening; the rounds and rewards
// come with the result panels.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace battle_ui {

/// The dungeon result panel.
class PanelBattleDungeonOver : public engine::Behaviour {
    LS_COMPONENT(PanelBattleDungeonOver, engine::Behaviour)
public:
    /// The panel's root (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleDungeonOver;

    /// Shows the panel.
    void EnterShow();

protected:
    void Awake() override;
};

}  // namespace battle_ui
