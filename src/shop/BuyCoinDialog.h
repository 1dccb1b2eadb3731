#pragma once
// The coin purchase dialog: a text, one OK for a single buy, one for a multiple buy, and close.
// The dialog only reports the presses; its owner hides it and buys.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace shop {

/// The coin purchase dialog.
class BuyCoinDialog : public engine::Behaviour {
    LS_COMPONENT(BuyCoinDialog, engine::Behaviour)
public:
    engine::Handle<engine::ui::Label> titleLabel;
    engine::Handle<engine::ui::Label> contentLabel;
    /// How many single buys the second OK makes.
    int multiBuy = 10;
    engine::Handle<engine::GameObject> goOkBtn1;
    engine::Handle<engine::GameObject> goOkBtn2;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Event<engine::GameObject*> OnOkBtn1Click;
    engine::Event<engine::GameObject*> OnOkBtn2Click;
    engine::Event<engine::GameObject*> OnCloseBtnClick;

    void OnBtnOk1Click(engine::GameObject* sender);
    void OnBtnOk2Click(engine::GameObject* sender);
    void OnBtnCloseClick(engine::GameObject* sender);

protected:
    void Start() override;
};

}  // namespace shop
