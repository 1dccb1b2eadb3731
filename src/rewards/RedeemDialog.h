#pragma once
// The code-entry dialog: it forwards its two buttons to the panel that owns it.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
namespace ui {
class InputField;
class Label;
}  // namespace ui
}  // namespace engine

namespace rewards {

/// The code-entry dialog.
class RedeemDialog : public engine::Behaviour {
    LS_COMPONENT(RedeemDialog, engine::Behaviour)
public:
    using BtnClickDelegate = engine::Callback<engine::GameObject*>;

    BtnClickDelegate OnCloseBtnClick;
    BtnClickDelegate OnOkBtnClick;
    engine::Handle<engine::GameObject> goOkBtn;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<engine::ui::InputField> inputLabel;
    engine::Handle<engine::ui::Label> tipLabel;

protected:
    void Start() override;
};

}  // namespace rewards
