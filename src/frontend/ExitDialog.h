#pragma once
// The quit dialog of the entry scene: each of its three buttons only raises its event; the
// scene's data loader decides what they do.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"

namespace engine::ui {
class Label;
}

namespace frontend {

/// Called with the dialog's own object.
using BtnClickDelegate = engine::Event<engine::GameObject*>;

/// The quit dialog.
class ExitDialog : public engine::Behaviour {
    LS_COMPONENT(ExitDialog, engine::Behaviour)
public:
    /// Raised by the exit button.
    BtnClickDelegate OnExitBtnClick;
    /// Raised by the continue button.
    BtnClickDelegate OnContinueBtnClick;
    /// Raised by the close button.
    BtnClickDelegate OnCloseBtnClick;
    /// Title; optional.
    engine::Handle<engine::ui::Label> titleLabel;
    /// Message; optional.
    engine::Handle<engine::ui::Label> contentLabel;
    /// Exit button.
    engine::Handle<engine::GameObject> goExitBtn;
    /// Continue button.
    engine::Handle<engine::GameObject> goContinueBtn;
    /// Close button.
    engine::Handle<engine::GameObject> goCloseBtn;

    void OnBtnExitClick(engine::GameObject* button);
    void OnBtnContinueClick(engine::GameObject* button);
    void OnBtnCloseClick(engine::GameObject* button);

protected:
    /// Binds the buttons that are set.
    void Start() override;
};

}  // namespace frontend
