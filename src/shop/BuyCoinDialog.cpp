/*
 * Turns presses on the dialog's three buttons into its own events. Start hooks each button's click
 * listener to a handler, and each handler raises the matching event with the dialog's object in
 * place of the button, so a subscriber knows which dialog was answered. The labels and multiBuy
 * are not read here.
 */
#include "src/shop/BuyCoinDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"

namespace shop {

LS_REGISTER_COMPONENT(BuyCoinDialog, "shop.BuyCoinDialog") {
    t.Field("titleLabel", &BuyCoinDialog::titleLabel);
    t.Field("contentLabel", &BuyCoinDialog::contentLabel);
    t.Field("multiBuy", &BuyCoinDialog::multiBuy);
    t.Field("goOkBtn1", &BuyCoinDialog::goOkBtn1);
    t.Field("goOkBtn2", &BuyCoinDialog::goOkBtn2);
    t.Field("goCloseBtn", &BuyCoinDialog::goCloseBtn);
}

void BuyCoinDialog::Start() {
    // A button handle that resolves to null is skipped, so the remaining buttons still get their
    // handlers.
    if (engine::GameObject* b = goOkBtn1.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &BuyCoinDialog::OnBtnOk1Click);
    if (engine::GameObject* b = goOkBtn2.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &BuyCoinDialog::OnBtnOk2Click);
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &BuyCoinDialog::OnBtnCloseClick);
}

void BuyCoinDialog::OnBtnOk1Click(engine::GameObject* /*sender*/) { OnOkBtn1Click.Raise(GetGameObject()); }

void BuyCoinDialog::OnBtnOk2Click(engine::GameObject* /*sender*/) { OnOkBtn2Click.Raise(GetGameObject()); }

void BuyCoinDialog::OnBtnCloseClick(engine::GameObject* /*sender*/) { OnCloseBtnClick.Raise(GetGameObject()); }

}  // namespace shop
