/*
 * Offers ways out of a power-lack warning and forwards the choice to the entry controller. Start
 * binds each button to its handler; the navigating handlers hide the dialog and then open a panel,
 * while force start hands control to the callback of whoever opened the start.
 */
#include "src/shop/PowerLackDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "src/frontend/EntryUIController.h"
#include "src/rewards/GlobalPosterUtils.h"

namespace shop {

LS_REGISTER_COMPONENT(PowerLackDialog, "shop.PowerLackDialog") {
    t.Field("goBuyWeaponBtn", &PowerLackDialog::goBuyWeaponBtn);
    t.Field("goUpWeaponBtn", &PowerLackDialog::goUpWeaponBtn);
    t.Field("goUpEquipBtn", &PowerLackDialog::goUpEquipBtn);
    t.Field("goForceStartBtn", &PowerLackDialog::goForceStartBtn);
    t.Field("goRecommendBtn", &PowerLackDialog::goRecommendBtn);
    t.Field("goCloseBtn", &PowerLackDialog::goCloseBtn);
    t.Field("entryController", &PowerLackDialog::entryController);
}

namespace {

// Without a controller no panel opens, but the calling handler has already hidden the dialog.
void ShowPanel(const engine::Handle<frontend::EntryUIController>& controller, frontend::GameUIType type) {
    if (frontend::EntryUIController* c = controller.Get()) c->ShowNextPanel(type);
}

}  // namespace

void PowerLackDialog::Start() {
    // Skips a button that is not set, which is what lets goRecommendBtn be left out.
    auto bind = [this](const engine::Handle<engine::GameObject>& button,
                       void (PowerLackDialog::*handler)(engine::GameObject*)) {
        if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(this, handler);
    };
    bind(goBuyWeaponBtn, &PowerLackDialog::OnBuyWeaponClick);
    bind(goUpWeaponBtn, &PowerLackDialog::OnUpWeaponClick);
    bind(goUpEquipBtn, &PowerLackDialog::OnUpEquipClick);
    bind(goForceStartBtn, &PowerLackDialog::OnForceStartClick);
    bind(goRecommendBtn, &PowerLackDialog::OnRecommendClick);
    bind(goCloseBtn, &PowerLackDialog::OnCloseClick);
}

void PowerLackDialog::EnterShow() { GetGameObject()->SetActive(true); }

void PowerLackDialog::OnBuyWeaponClick(engine::GameObject* /*button*/) {
    GetGameObject()->SetActive(false);
    ShowPanel(entryController, frontend::GameUIType::Shop);
}

void PowerLackDialog::OnUpWeaponClick(engine::GameObject* /*button*/) {
    GetGameObject()->SetActive(false);
    ShowPanel(entryController, frontend::GameUIType::Warehouse);
}

void PowerLackDialog::OnUpEquipClick(engine::GameObject* /*button*/) {
    GetGameObject()->SetActive(false);
    ShowPanel(entryController, frontend::GameUIType::CharInfo);
}

void PowerLackDialog::OnForceStartClick(engine::GameObject* /*button*/) {
    // The callback runs while the dialog is still active and receives its object; hiding it
    // earlier would change the state the callback sees.
    OnForceStartBtnClick(GetGameObject());
    GetGameObject()->SetActive(false);
}

// A recommended offer takes the place of the shop, so only one of the two opens.
void PowerLackDialog::OnRecommendClick(engine::GameObject* /*button*/) {
    GetGameObject()->SetActive(false);
    rewards::GlobalPosterUtils* posters = rewards::GlobalPosterUtils::Instance();
    // The null test must come first, as it guards the call. A null result means no poster was run,
    // and the shop then opens just as it does without a GlobalPosterUtils instance.
    if (posters != nullptr && posters->RunPosterSet(rewards::SmartPosterType::S14_GameReady_PowerLack, true) != nullptr)
        return;
    ShowPanel(entryController, frontend::GameUIType::Shop);
}

void PowerLackDialog::OnCloseClick(engine::GameObject* /*button*/) { GetGameObject()->SetActive(false); }

}  // namespace shop
