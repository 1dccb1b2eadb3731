#pragma once
// The warning that the team is weaker than the level recommends; its force-start button goes
// on with the start, its close button starts nothing.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}

namespace shop {

/// The power-lack warning.
class PowerLackDialog : public engine::Behaviour {
    LS_COMPONENT(PowerLackDialog, engine::Behaviour)
public:
    /// Called with the dialog's object after the force-start button hid it.
    engine::Callback<engine::GameObject*> OnForceStartBtnClick;
    engine::Handle<engine::GameObject> goForceStartBtn;
    engine::Handle<engine::GameObject> goCloseBtn;

    /// Shows the dialog.
    void EnterShow();
    void OnForceStartClick(engine::GameObject* button);
    void OnCloseClick(engine::GameObject* button);

protected:
    void Start() override;
};

}  // namespace shop
