#pragma once
// The title page shown after launch: the start button and the host's service links.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace frontend {

class EntryUIController;

/// The title page.
class PanelLogin : public engine::Behaviour {
    LS_COMPONENT(PanelLogin, engine::Behaviour)
public:
    engine::Handle<engine::GameObject> privacyPolicyBtn;
    engine::Handle<engine::GameObject> moreWonderfulBtn;
    engine::Handle<engine::GameObject> contactBtn;
    engine::Handle<engine::GameObject> moreBtn;
    engine::Handle<engine::GameObject> loginBtn;
    engine::Handle<EntryUIController> _entryUIController;

    /// Asks the host for advert 0 (the controller has shown the page).
    void EnterShow();
    /// Start: the main menu.
    void OnBtnLoginClick(engine::GameObject* sender);
    void OnBtnPrivacyClick(engine::GameObject* sender);
    void OnBtnMoreWonderfulClick(engine::GameObject* sender);
    void OnBtnContactCustomerServiceClick(engine::GameObject* sender);
    void OnBtnMoreClick(engine::GameObject* sender);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace frontend
