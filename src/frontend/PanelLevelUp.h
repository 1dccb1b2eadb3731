#pragma once
// The role level-up card: the old and the new level with the role's hit points, energy,
// defence and attack at both. The menu and the battle's end pages both show it.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace frontend {

/// The level-up card.
class PanelLevelUp : public engine::Behaviour {
    LS_COMPONENT(PanelLevelUp, engine::Behaviour)
public:
    /// Called with the card's object by OK; one listener, set by the card's user.
    engine::Callback<engine::GameObject*> OnOkBtnClick;
    engine::Handle<engine::ui::Label> levelFrom;
    engine::Handle<engine::ui::Label> levelTo;
    engine::Handle<engine::ui::Label> hpFrom;
    engine::Handle<engine::ui::Label> hpTo;
    engine::Handle<engine::ui::Label> energyFrom;
    engine::Handle<engine::ui::Label> energyTo;
    engine::Handle<engine::ui::Label> defFrom;
    engine::Handle<engine::ui::Label> defTo;
    engine::Handle<engine::ui::Label> attackFrom;
    engine::Handle<engine::ui::Label> attackTo;
    /// OK button.
    engine::Handle<engine::GameObject> goOkBtn;

    /// Fills both sides from the role table rows of the two levels; a side whose row is
    /// missing keeps its labels (the lookup logs it).
    void ChangeLevel(int oldLevel, int newLevel);
    /// Replays the tweens on levelTo, then shows the card.
    void EnterShow();
    /// OK: calls OnOkBtnClick.
    void OnBtnOkClick(engine::GameObject* button);

protected:
    /// Binds OK.
    void Start() override;
};

}  // namespace frontend
