#pragma once
// What the win panel and the dungeon result panel share: the fields naming their root, their OK
// button, their reward grid and its cell template, the battle interface of the same object, and
// the OK button's handler. What their reward lists hold and how they fill them stays their own.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"

namespace engine::ui {
class Grid;
}  // namespace engine::ui

namespace battle_ui {

class BattleUIController;

/// What OK does on a result panel: the level-up card when the role levelled up, else the battle
/// is left as passed.
void LeaveAsPassed(BattleUIController* ui);

/// The parts of a result panel `P`, by field name and member.
template <class P>
struct ResultPanelWiring {
    const char* rootField;
    engine::Handle<engine::GameObject> P::*root;
    const char* okField;
    engine::Handle<engine::GameObject> P::*okButton;
    void (P::*onOk)(engine::GameObject*);
    const char* gridField;
    engine::Handle<engine::ui::Grid> P::*grid;
    const char* cellField;
    engine::Handle<engine::GameObject> P::*cell;

    /// Registers the root, the OK button, the grid and the cell template.
    void Register(engine::TypeBuilder<P>& t) const {
        t.Field(rootField, root);
        t.Field(okField, okButton);
        t.Field(gridField, grid);
        t.Field(cellField, cell);
    }
    /// Finds the battle interface of the panel's object; a panel without its root says so.
    void Awake(P& panel, engine::Handle<BattleUIController>& ui) const {
        ui = panel.template GetComponent<BattleUIController>();
        if (!(panel.*root).Alive()) engine::Log::Error(std::string("Missing ") + rootField + " error!");
    }
    /// The OK button calls the panel's handler.
    void Start(P& panel) const {
        if (engine::GameObject* b = (panel.*okButton).Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(&panel, onOk);
    }
};

}  // namespace battle_ui
