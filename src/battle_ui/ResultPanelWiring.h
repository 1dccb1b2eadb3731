#pragma once
// What the win panel and the dungeon result panel share: the fields naming their root and their
// OK button, the battle interface of the same object, and the OK button's handler. Their reward
// lists differ and stay their own.

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"

namespace battle_ui {

class BattleUIController;

/// The root and OK button of a result panel `P`, by field name and member.
template <class P>
struct ResultPanelWiring {
    const char* rootField;
    engine::Handle<engine::GameObject> P::*root;
    const char* okField;
    engine::Handle<engine::GameObject> P::*okButton;
    void (P::*onOk)(engine::GameObject*);

    /// Registers the root and the OK button.
    void Register(engine::TypeBuilder<P>& t) const {
        t.Field(rootField, root);
        t.Field(okField, okButton);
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
