#pragma once
// Shows the level-up card in the menu whenever the role's level rises there.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace frontend {

class PanelLevelUp;

/// The menu's level-up page.
class PanelEntryLevelUp : public engine::Behaviour {
    LS_COMPONENT(PanelEntryLevelUp, engine::Behaviour)
public:
    /// The object carrying the card.
    engine::Handle<engine::GameObject> goPanelLevelUp;
    /// The card, taken from goPanelLevelUp at each level-up.
    engine::Handle<PanelLevelUp> levelUpPanel;

    /// Handler of the facade's level-up: fills the card with both levels and shows it.
    void OnRoleLevelUp(int oldLevel, int newLevel);
    /// The card's OK: hides it.
    void OnBtnOkClick(engine::GameObject* card);

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace frontend
