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

/// The front end's shared yes/no dialog.
class ConfirmDialog : public engine::Behaviour {
    LS_COMPONENT(ConfirmDialog, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> btnOk;
    engine::Handle<engine::GameObject> btnClose;
    engine::Handle<engine::GameObject> videoIcon;
    engine::Handle<engine::GameObject> content;

    /// Called after OK hid the dialog; assigning replaces the earlier callback.
    engine::Callback<engine::GameObject*> OnOkBtnClick;
    /// Called after close hid the dialog.
    engine::Callback<engine::GameObject*> OnCloseBtnClick;

    /// Shows the dialog with that text and those buttons.
    void Show(const std::string& text, bool showBtnOk, bool showBtnClose, bool showVideoIcon);
    void Hide();
    void PressOk();
    void PressClose();

protected:
    void Start() override;
};

}  // namespace frontend
