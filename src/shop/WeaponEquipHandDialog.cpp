/*
 * Puts the weapon named by WeaponId into the hand the player picks, then hides the dialog. The
 * caller sets WeaponId before EnterShow; a hand button passes it to the game helper and both end
 * in Equipped, whereas closing changes no equipment.
 */
#include "src/shop/WeaponEquipHandDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "src/core/GameHelper.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponEquipHandDialog, "shop.WeaponEquipHandDialog") {
    t.Field("mainHandBtn", &WeaponEquipHandDialog::mainHandBtn);
    t.Field("assistHandBtn", &WeaponEquipHandDialog::assistHandBtn);
    t.Field("closeBtn", &WeaponEquipHandDialog::closeBtn);
}

void WeaponEquipHandDialog::Start() {
    auto bind = [this](const engine::Handle<engine::GameObject>& button,
                       void (WeaponEquipHandDialog::*handler)(engine::GameObject*)) {
        // A button that is not assigned is skipped, and the others are still bound.
        if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(this, handler);
    };
    bind(mainHandBtn, &WeaponEquipHandDialog::OnMainHandClick);
    bind(assistHandBtn, &WeaponEquipHandDialog::OnAssistHandClick);
    bind(closeBtn, &WeaponEquipHandDialog::OnCloseClick);
}

void WeaponEquipHandDialog::EnterShow() { GetGameObject()->SetActive(true); }

void WeaponEquipHandDialog::OnMainHandClick(engine::GameObject* /*sender*/) {
    // The main hand is the shown-weapon slot; the assistant hand below uses the other setter with
    // the same id.
    core::GameHelper::Instance().SetShowWeaponSeqId(WeaponId);
    Equipped();
}

void WeaponEquipHandDialog::OnAssistHandClick(engine::GameObject* /*sender*/) {
    core::GameHelper::Instance().SetPlayerArchiveWeaponSeqId(WeaponId);
    Equipped();
}

void WeaponEquipHandDialog::Equipped() {
    auto& helper = core::GameHelper::Instance();
    // The events follow the slot change, so listeners that read the equipment find the new weapon.
    helper.OnRoleOpTypeChanged(core::RoleOpType::WeaponEquip);
    helper.RaisePlayerInfoChanged();
    GetGameObject()->SetActive(false);
}

void WeaponEquipHandDialog::OnCloseClick(engine::GameObject* /*sender*/) { GetGameObject()->SetActive(false); }

}  // namespace shop
