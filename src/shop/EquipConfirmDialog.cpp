/*
 * Reports which of the three buttons was pressed by raising the matching event with the dialog's
 * object. Awake ties each button to its handler once. The stored ids and item type play no part in
 * the presses; a subscriber reads them from the dialog to learn what to equip.
 */
#include "src/shop/EquipConfirmDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"

namespace shop {

LS_REGISTER_COMPONENT(EquipConfirmDialog, "shop.EquipConfirmDialog") {
    t.Field("titleLabel", &EquipConfirmDialog::titleLabel);
    t.Field("contentLabel", &EquipConfirmDialog::contentLabel);
    t.Field("goEquipNowBtn", &EquipConfirmDialog::goEquipNowBtn);
    t.Field("goEquipLaterBtn", &EquipConfirmDialog::goEquipLaterBtn);
    t.Field("goCloseBtn", &EquipConfirmDialog::goCloseBtn);
}

void EquipConfirmDialog::Awake() {
    // Takes the handler as a member pointer so that the three buttons share one null check; a
    // button that is not set is skipped.
    auto bind = [this](const engine::Handle<engine::GameObject>& button,
                       void (EquipConfirmDialog::*handler)(engine::GameObject*)) {
        if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(this, handler);
    };
    bind(goEquipNowBtn, &EquipConfirmDialog::OnBtnEquipNowClick);
    bind(goEquipLaterBtn, &EquipConfirmDialog::OnBtnEquipLaterClick);
    bind(goCloseBtn, &EquipConfirmDialog::OnBtnCloseClick);
}

void EquipConfirmDialog::OnBtnEquipNowClick(engine::GameObject* /*button*/) {
    OnEquipNowBtnClick.Raise(GetGameObject());
}

void EquipConfirmDialog::OnBtnEquipLaterClick(engine::GameObject* /*button*/) {
    OnEquipLaterBtnClick.Raise(GetGameObject());
}

void EquipConfirmDialog::OnBtnCloseClick(engine::GameObject* /*button*/) { OnCloseBtnClick.Raise(GetGameObject()); }

}  // namespace shop
