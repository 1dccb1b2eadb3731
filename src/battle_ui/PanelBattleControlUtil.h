#pragma once
// What the sources of the battle controls (PanelBattleControl*.cpp, one class split along its
// parts) share: their includes and the small helpers below. Included by those sources only.

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "src/archive/PlayerArchive.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/BattlePoolManager.h"
#include "src/battle/HpDamage.h"
#include "src/battle/PathController.h"
#include "src/battle/RoleBase.h"
#include "src/battle/RoleEnemy.h"
#include "src/battle/RoleNavBase.h"
#include "src/battle/RoleNavData.h"
#include "src/battle/RolePlayer.h"
#include "src/battle/RoundController.h"
#include "src/battle/WeaponArmPlayer.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/battle/WeaponControlPlayer.h"
#include "src/battle_ui/BattleUIController.h"
#include "src/battle_ui/PanelBattleEnterBoss.h"
#include "src/battle_ui/PanelBattlePassTip.h"
#include "src/battle_ui/PanelSkillWeapon.h"
#include "src/battle_ui/PanelTryWeapon.h"
#include "src/battle_ui/ResourcesMove.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObjectPool.h"
#include "src/core/ObtainMethodType.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "src/data/EnemySkinData.h"
#include "src/data/LevelData.h"
#include "src/data/PropData.h"
#include "src/data/RoleData.h"
#include "src/data/RoleType.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/WidgetPopupList.h"
#include "src/platform/AdComponent.h"
#include "src/rewards/GlobalPosterUtils.h"
#include "src/rewards/SmartPosterSet.h"
#include "src/rewards/SmartPosterType.h"

// Small helpers the battle controls' sources share.
namespace battle_ui::control_util {

inline void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

inline void SetText(const engine::Handle<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.Get()) l->text = text;
}

inline void RunWarning(const engine::Handle<core::TriggerTimer>& timer) {
    core::TriggerTimer* t = timer.Get();
    if (t == nullptr) return;
    t->GetGameObject()->SetActive(true);
    t->RunTrigger();
}

inline std::string OneDecimal(float value) { return engine::Format("{0:0.0}", value); }

// A copy of a template object, under the template's parent, where the template sits.
inline engine::GameObject* CopyInPlace(engine::GameObject* original) {
    engine::Transform* t = original->GetTransform();
    engine::GameObject* copy = engine::Instantiate(*original, t->GetPosition(), t->GetRotation(),
                                                   t->GetParent() != nullptr ? t->GetParent()->GetGameObject() : nullptr);
    copy->GetTransform()->SetLocalScale(t->GetLocalScale());
    copy->SetActive(true);
    return copy;
}

// The crosshair ray: from the battle camera along its forward, 1000 units, the default layers.
inline std::optional<engine::RayHit> CrosshairRay(const battle::BattleCamera* camera) {
    if (camera == nullptr) return std::nullopt;
    const engine::Transform* t = camera->GetGameObject()->GetTransform();
    return engine::Physics::RayCast(t->GetPosition(), t->Forward(), 1000.0f);
}

// The hit points of what the ray met: a head collider belongs to the role above it.
inline battle::HpDamage* HitHpDamage(const engine::RayHit& hit) {
    engine::GameObject* object = hit.object.Get();
    if (object == nullptr) return nullptr;
    if (object->CompareTag("RoleHead")) return object->GetComponentInParent<battle::HpDamage>();
    return object->GetComponent<battle::HpDamage>();
}

}  // namespace battle_ui::control_util

namespace battle_ui {
using control_util::CopyInPlace;
using control_util::CrosshairRay;
using control_util::HitHpDamage;
using control_util::OneDecimal;
using control_util::RunWarning;
using control_util::SetShown;
using control_util::SetText;
}  // namespace battle_ui
