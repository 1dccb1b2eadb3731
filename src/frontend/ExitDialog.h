#pragma once
// The exit confirmation dialog of the entry scene.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace frontend {

/// Called with the dialog's own object.
using BtnClickDelegate = engine::Event<engine::GameObject*>;

class ExitDialog : public engine::Behaviour {
    LS_COMPONENT(ExitDialog, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> btnExit;
    engine::Handle<engine::GameObject> btnContinue;
    engine::Handle<engine::GameObject> btnClose;

    BtnClickDelegate OnExitBtnClick;
    BtnClickDelegate OnContinueBtnClick;
    BtnClickDelegate OnCloseBtnClick;

protected:
    /// Binds the buttons' clicks.
    void Start() override;
};

}  // namespace frontend
