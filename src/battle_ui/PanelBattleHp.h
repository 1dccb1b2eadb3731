#pragma once
// The layer of the battle interface that carries the items following the enemies (type mark,
// hit-point bar, converge-fire mark) and the flying damage numbers, which it pools.

#include <memory>
#include <string>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Camera;
class GameObject;
class Template;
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
    /// World camera (the main one when unset) and interface camera (the one of the panel's layer).
    engine::Handle<engine::Camera> _cam1;
    engine::Handle<engine::Camera> _cam2;
    std::string prebNameConvergeFireTip = "Widgets/Prefab_FollowConvergeFireTip";
    std::string prebNameFollowEnemyType = "Widgets/Prefab_FollowEnemyType";
    std::string prebNameFollowHpBar = "Widgets/Prefab_FollowHpBar";
    std::string prebNameFollowHpText = "Widgets/Prefab_FollowHpText";

    /// Shows the panel.
    void EnterShow();
    /// Returns every damage number to its pool.
    void HideAllText();
    /// A new follow item over `target`.
    engine::GameObject* ShowHpBar(engine::Transform* target);
    engine::GameObject* ShowEnemyType(engine::Transform* target);
    engine::GameObject* ShowConvergeFireTip(engine::Transform* target);
    /// A damage number for a hit.
    void ShowDamageText(const std::shared_ptr<battle::WeaponArmPlayerData>& hit);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::GameObject* AddFollowItem(const engine::Template* prefab, engine::Transform* target);
    void OnHpTextDone(engine::GameObject* target, engine::GameObject* owner);

    const engine::Template* _prefabConvergeFireTip = nullptr;
    const engine::Template* _prefabFollowEnemyType = nullptr;
    const engine::Template* _prefabFollowHpBar = nullptr;
    const engine::Template* _prefabFollowHpText = nullptr;
};

}  // namespace battle_ui
