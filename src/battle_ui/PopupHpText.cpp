/*
 * Shows the damage of one hit as a label thrown by a 2D physics impulse. damageInfo and both
 * cameras are to be set before RunEffect, which writes, colours and places the label and launches
 * the body; Update then watches the body's velocity and freezes it.
 */
#include "src/battle_ui/PopupHpText.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/battle/WeaponArmPlayerData.h"
#include "src/core/Utility1.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(PopupHpText, "battle_ui.PopupHpText") {
    t.Field("hitNormal", &PopupHpText::hitNormal);
    t.Field("hitHead", &PopupHpText::hitHead);
    t.Field("hitCritical", &PopupHpText::hitCritical);
    t.Field("labelForce", &PopupHpText::labelForce);
    t.Field("velocityStillY", &PopupHpText::velocityStillY);
    t.Field("damageLabel", &PopupHpText::damageLabel);
}

void PopupHpText::RunEffect() {
    if (damageInfo == nullptr) return;
    if (engine::ui::Label* label = damageLabel.Get()) {
        label->text = "-" + std::to_string(damageInfo->FinalDamage);
        switch (damageInfo->DamageType) {
            case battle::DamageType::DamageCritical: label->color = hitCritical; break;
            case battle::DamageType::DamageHead: label->color = hitHead; break;
            // Other kinds, such as the skill attacks of the power hit, take the normal colour.
            default: label->color = hitNormal; break;
        }
        label->GetTransform()->SetPosition(core::Utility1::TransformPosition(m_Cam.Get(), uiCamera.Get(), damageInfo->HitPoint));
    }
    m_Rigidbody2d = GetGameObject()->GetComponent<engine::Rigidbody2D>();
    engine::Rigidbody2D* body = m_Rigidbody2d.Get();
    if (body == nullptr) return;
    // A kinematic body would not react to the impulse, and left-over speed would add to it, so
    // both are reset first.
    body->isKinematic = false;
    body->velocity = {0.0f, 0.0f};
    body->angularVelocity = 0.0f;
    const bool left = engine::Engine::Current()->GetRandom().RangeInt(0, 2) == 1;
    body->AddForce({left ? -labelForce.x : labelForce.x, labelForce.y}, engine::ForceMode::Impulse);
}

void PopupHpText::Update() {
    engine::Rigidbody2D* body = m_Rigidbody2d.Get();
    if (body == nullptr) return;
    // The x test keeps a body still at rest from freezing before the impulse moves it, as its y
    // speed of 0 is already below 0.5. With that default the number stops while still rising
    // slightly, just short of the top of its jump.
    if (body->velocity.x != 0.0f && body->velocity.y <= velocityStillY) body->isKinematic = true;
}

}  // namespace battle_ui
