#pragma once

#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/TemplateReader.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/ui/Label.h"
#include "src/battle/BattleCamera.h"
#include "src/battle/HpDamage.h"
#include "src/core/TriggerTimer.h"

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
