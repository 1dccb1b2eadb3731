/*
 * Turns taps on the two buttons into calls of the dialog's OnOkBtnClick and OnCloseBtnClick
 * callbacks, passing the dialog's own object rather than the button.
 */
#include "src/rewards/RedeemDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"

namespace rewards {

LS_REGISTER_COMPONENT(RedeemDialog, "rewards.RedeemDialog") {
    t.Field("goOkBtn", &RedeemDialog::goOkBtn);
    t.Field("goCloseBtn", &RedeemDialog::goCloseBtn);
    t.Field("inputLabel", &RedeemDialog::inputLabel);
    t.Field("tipLabel", &RedeemDialog::tipLabel);
}

void RedeemDialog::Start() {
    // The handlers hold a handle instead of this and resolve it at each click, so a click that
    // arrives after the dialog is gone does nothing.
    engine::Handle<RedeemDialog> self(this);
    if (engine::GameObject* b = goOkBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](engine::GameObject*) {
            if (RedeemDialog* d = self.Get()) d->OnOkBtnClick(d->GetGameObject());
        });
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([self](engine::GameObject*) {
            if (RedeemDialog* d = self.Get()) d->OnCloseBtnClick(d->GetGameObject());
        });
}

}  // namespace rewards
