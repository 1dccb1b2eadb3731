#pragma once
// The sample menu form: a localized title picture, a text cycling through dictionary keys,
// and buttons that start (switch to the select form), quit, open the settings form or load the
// event, advert and settings sample scenes.

#include <functional>
#include <string_view>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "src/core/FrameworkForm.h"

namespace samples {

/// The sample scenes' main menu.
class Demo_MenuForm : public core::FrameworkForm {
    LS_COMPONENT(Demo_MenuForm, core::FrameworkForm)
public:
    /// Shows the localized picture "Title".
    engine::Handle<engine::ui::Texture> titleTexture;
    /// Shows the cycled dictionary text.
    engine::Handle<engine::ui::Label> testLabel;
    /// Cycles the text through "Custom.Test0" to "Custom.Test3".
    engine::Handle<engine::ui::Button> textButton;
    /// Logs "开始游戏" and switches to the select form.
    engine::Handle<engine::ui::Button> startButton;
    /// Logs "退出游戏" and asks the host to quit.
    engine::Handle<engine::ui::Button> quitButton;
    /// Opens the settings form.
    engine::Handle<engine::ui::Button> settingButton;
    /// Loads "Demo_Event".
    engine::Handle<engine::ui::Button> eventSceneButton;
    /// Loads "Demo_Ad".
    engine::Handle<engine::ui::Button> adSceneButton;
    /// Loads "Demo_Setting".
    engine::Handle<engine::ui::Button> settingSceneButton;
    /// The select form's object, shown by the start button.
    engine::Handle<engine::GameObject> selectForm;
    /// The settings form's object.
    engine::Handle<engine::GameObject> settingForm;

    /// Shows the next "Custom.Test" text (0 to 3, then 0 again).
    void OnTextClick();
    /// Logs "开始游戏", hides this form and shows the select form.
    void OnStartClick();

    /// Logs "退出游戏" and asks the host to quit.
    static void QuitGame();
    /// Loads a sample scene by name.
    static void LoadDemoScene(std::string_view sceneName);
    /// Shows a form's object.
    static void ShowForm(const engine::Handle<engine::GameObject>& form);
    /// Calls `fn` on each click of `button` while `owner` lives.
    static void BindClick(const engine::Handle<engine::ui::Button>& button, engine::Object* owner,
                          std::function<void()> fn);

protected:
    /// Sets the title picture and binds the buttons.
    void Start() override;

private:
    int textIndex_ = 0;
};

}  // namespace samples
