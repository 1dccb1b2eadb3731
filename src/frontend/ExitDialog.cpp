#include "src/frontend/ExitDialog.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"

namespace frontend {

LS_REGISTER_COMPONENT(ExitDialog, "frontend.ExitDialog") {
    t.Field("btnExit", &ExitDialog::btnExit);
    t.Field("btnContinue", &ExitDialog::btnContinue);
    t.Field("btnClose", &ExitDialog::btnClose);
}

LS_REGISTER_COMPONENT(ConfirmDialog, "frontend.ConfirmDialog") {
    t.Field("btnOk", &ConfirmDialog::btnOk);
    t.Field("btnClose", &ConfirmDialog::btnClose);
    t.Field("videoIcon", &ConfirmDialog::videoIcon);
    t.Field("content", &ConfirmDialog::content);
}

namespace {
void Bind(const engine::Handle<engine::GameObject>& button, std::function<void()> fn) {
    if (engine::GameObject* b = button.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add([fn = std::move(fn)](engine::GameObject*) { fn(); });
}
}  // namespace

void ExitDialog::Start() {
    engine::GameObject* self = GetGameObject();
    Bind(btnExit, [this, self] { OnExitBtnClick.Raise(self); });
    Bind(btnContinue, [this, self] { OnContinueBtnClick.Raise(self); });
    Bind(btnClose, [this, self] { OnCloseBtnClick.Raise(self); });
}

void ConfirmDialog::Start() {
    Bind(btnOk, [this] { PressOk(); });
    Bind(btnClose, [this] { PressClose(); });
}

void ConfirmDialog::Show(const std::string& text, bool showBtnOk, bool showBtnClose, bool showVideoIcon) {
    if (engine::GameObject* c = content.Get())
        if (auto* label = c->GetComponent<engine::ui::Label>()) label->text = text;
    if (engine::GameObject* b = btnOk.Get()) b->SetActive(showBtnOk);
    if (engine::GameObject* b = btnClose.Get()) b->SetActive(showBtnClose);
    if (engine::GameObject* v = videoIcon.Get()) v->SetActive(showVideoIcon);
    GetGameObject()->SetActive(true);
}

void ConfirmDialog::Hide() { GetGameObject()->SetActive(false); }

void ConfirmDialog::PressOk() {
    Hide();
    OnOkBtnClick(GetGameObject());
}

void ConfirmDialog::PressClose() {
    Hide();
    OnCloseBtnClick(GetGameObject());
}

}  // namespace frontend
