#pragma once
// The sample select form: quit, event scene, advert scene and settings buttons as on the menu,
// and a back button that returns to the menu form.

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "src/core/FrameworkForm.h"

namespace samples {

/// The sample scenes' second form.
class Demo_SelectForm : public core::FrameworkForm {
    LS_COMPONENT(Demo_SelectForm, core::FrameworkForm)
public:
    /// Logs "退出游戏" and asks the host to quit.
    engine::Handle<engine::ui::Button> quitButton;
    /// Loads "Demo_Event".
    engine::Handle<engine::ui::Button> eventSceneButton;
    /// Loads "Demo_Ad".
    engine::Handle<engine::ui::Button> adSceneButton;
    /// Opens the settings form.
    engine::Handle<engine::ui::Button> settingButton;
    /// Hides this form and shows the menu form.
    engine::Handle<engine::ui::Button> backButton;
    /// The menu form's object.
    engine::Handle<engine::GameObject> menuForm;
    /// The settings form's object.
    engine::Handle<engine::GameObject> settingForm;

    /// Hides this form and shows the menu form.
    void OnBackClick();

protected:
    /// Binds the buttons.
    void Start() override;
};

}  // namespace samples
