#pragma once
// The warning that the team is weaker than the level recommends. Its buttons lead to the
// shop, the warehouse, the character screen or a recommended offer; force start goes on with
// the start. Every button hides the dialog first, force start last.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace frontend {
class EntryUIController;
}

namespace shop {

/// The power-lack warning.
class PowerLackDialog : public engine::Behaviour {
    LS_COMPONENT(PowerLackDialog, engine::Behaviour)
public:
    /// Called with the dialog's object by the force-start button, before it hides the dialog.
    engine::Callback<engine::GameObject*> OnForceStartBtnClick;
    engine::Handle<engine::GameObject> goBuyWeaponBtn;
    engine::Handle<engine::GameObject> goUpWeaponBtn;
    engine::Handle<engine::GameObject> goUpEquipBtn;
    engine::Handle<engine::GameObject> goForceStartBtn;
    /// Optional.
    engine::Handle<engine::GameObject> goRecommendBtn;
    engine::Handle<engine::GameObject> goCloseBtn;
    engine::Handle<frontend::EntryUIController> entryController;

    /// Shows the dialog.
    void EnterShow();
    void OnBuyWeaponClick(engine::GameObject* button);
    void OnUpWeaponClick(engine::GameObject* button);
    void OnUpEquipClick(engine::GameObject* button);
    void OnForceStartClick(engine::GameObject* button);
    void OnRecommendClick(engine::GameObject* button);
    void OnCloseClick(engine::GameObject* button);

protected:
    void Start() override;
};

}  // namespace shop
