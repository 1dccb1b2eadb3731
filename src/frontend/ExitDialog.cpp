#include "src/frontend/ExitDialog.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"

namespace frontend {

LS_REGISTER_COMPONENT(ExitDialog, "frontend.ExitDialog") {
    t.Field("btnExit", &ExitDialog::btnExit);
    t.Field("btnContinue", &ExitDialog::btnContinue);
    t.Field("btnClose", &ExitDialog::btnClose);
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

}  // namespace frontend
