/*
 * At Start, connects the button objects that are set to click handlers, and each handler passes
 * the click on as the matching event. Subscribers receive the dialog's own object, not the pressed
 * button, whose argument is ignored. Until Start has run, no click reaches the events.
 */
#include "src/frontend/ExitDialog.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"

namespace frontend {

LS_REGISTER_COMPONENT(ExitDialog, "frontend.ExitDialog") {
    t.Field("titleLabel", &ExitDialog::titleLabel);
    t.Field("contentLabel", &ExitDialog::contentLabel);
    t.Field("goExitBtn", &ExitDialog::goExitBtn);
    t.Field("goContinueBtn", &ExitDialog::goContinueBtn);
    t.Field("goCloseBtn", &ExitDialog::goCloseBtn);
}

void ExitDialog::Start() {
    auto bind = [this](const engine::Handle<engine::GameObject>& button,
                       void (ExitDialog::*handler)(engine::GameObject*)) {
        // A button left unset is skipped, so a dialog laid out with fewer buttons still starts and
        // the missing button's event is simply not raised from here.
        if (engine::GameObject* b = button.Get()) engine::ui::PointerListener::Get(b)->onClick.Add(this, handler);
    };
    bind(goExitBtn, &ExitDialog::OnBtnExitClick);
    bind(goContinueBtn, &ExitDialog::OnBtnContinueClick);
    bind(goCloseBtn, &ExitDialog::OnBtnCloseClick);
}

void ExitDialog::OnBtnExitClick(engine::GameObject* /*button*/) { OnExitBtnClick.Raise(GetGameObject()); }

void ExitDialog::OnBtnContinueClick(engine::GameObject* /*button*/) { OnContinueBtnClick.Raise(GetGameObject()); }

void ExitDialog::OnBtnCloseClick(engine::GameObject* /*button*/) { OnCloseBtnClick.Raise(GetGameObject()); }

}  // namespace frontend
