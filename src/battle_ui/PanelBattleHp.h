#pragma once
// The panel of floating damage numbers and the items that follow roles. For now its root,
// its opening and the clearing the battle interface asks for when the bullet-time shot starts;
// the numbers and items come with the follow items.

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace battle {
class WeaponArmPlayerData;
}  // namespace battle

namespace battle_ui {

/// Damage numbers and follow items.
class PanelBattleHp : public engine::Behaviour {
    LS_COMPONENT(PanelBattleHp, engine::Behaviour)
public:
    /// Parent of every follow item and damage number (set on the panel object).
    engine::Handle<engine::GameObject> goPanelBattleHp;

    /// Shows the panel.
    void EnterShow();
    /// Removes every damage number.
    void HideAllText();
    /// The follow items of an enemy; null until the follow items exist.
    engine::GameObject* ShowHpBar(engine::Transform* target);
    engine::GameObject* ShowEnemyType(engine::Transform* target);
    engine::GameObject* ShowConvergeFireTip(engine::Transform* target);
    /// A damage number for a hit; nothing until the numbers exist.
    void ShowDamageText(const std::shared_ptr<battle::WeaponArmPlayerData>& hit);

protected:
    void Start() override;
};

}  // namespace battle_ui
