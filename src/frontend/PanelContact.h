#pragma once
// The contact page: the contact or "about" information, and the redeem-code entry.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace frontend {

class EntryUIController;

/// The contact (or about) page.
class PanelContact : public engine::Behaviour {
    LS_COMPONENT(PanelContact, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> backBtn;
    engine::Handle<engine::GameObject> goRedeemBtn;
    engine::Handle<engine::GameObject> goContact;
    engine::Handle<engine::GameObject> goEgameAbout;
    engine::Handle<engine::ui::Label> egameVersionLabel;
    engine::Handle<engine::GameObject> goQQQunInfo;
    engine::Handle<engine::GameObject> goPoneInfo;
    engine::Handle<EntryUIController> entryUIController;

    void EnterShow();
    void OnBackBtnClick(engine::GameObject* sender);
    void OnRedeemBtnClick(engine::GameObject* sender);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace frontend
