#pragma once
// Returns from a sample scene to the menu scene "Demo_Test" (a button on its object, or a
// send-message to "OnClick").

#include "engine/Component.h"

namespace samples {

/// The sample scenes' back button.
class Demo_BackToMenu : public engine::Behaviour {
    LS_COMPONENT(Demo_BackToMenu, engine::Behaviour)
public:
    /// Loads "Demo_Test".
    void OnClick();

protected:
    /// Binds the button on its object, when there is one.
    void Start() override;
};

}  // namespace samples
