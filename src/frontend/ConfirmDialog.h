#pragma once
// The shared question and notice dialog of both controllers, and of pages that own one.
//
// Rules:
// - EnterShow sets the buttons first, then writes the title and the content, each only when
//   the given text is not empty (an empty one keeps the previous text), makes the video icon
//   on the OK button the first time, and shows the dialog last.
// - OK and close hide the dialog before their callback runs. Each has one callback;
//   assigning replaces it.
// - A dialog handed out by a controller binds for one prompt (`bindsOnePrompt`): a press takes
//   both callbacks out before it calls the pressed one, so a closed prompt's handler never
//   runs for a later prompt, and a handler may bind the next prompt from inside its own call.
//   A dialog that one page owns and binds once keeps its callbacks.

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
}

namespace frontend {

/// A dialog with a title, a text, OK and close.
class ConfirmDialog : public engine::Behaviour {
    LS_COMPONENT(ConfirmDialog, engine::Behaviour)
public:
    /// Resource made as the video icon on the OK button.
    static constexpr const char* kVideoIconResource = "Sprite VideoIcon";

    /// Called with the dialog's object after OK hid it.
    engine::Callback<engine::GameObject*> OnOkBtnClick;
    /// Called with the dialog's object after close hid it.
    engine::Callback<engine::GameObject*> OnCloseBtnClick;
    /// Title; optional.
    engine::Handle<engine::ui::Label> titleLabel;
    /// Message; optional.
    engine::Handle<engine::ui::Label> contentLabel;
    /// OK button, parent of the video icon; optional.
    engine::Handle<engine::GameObject> goOkBtn;
    /// OK button text; optional.
    engine::Handle<engine::ui::Label> okLabel;
    /// Close button; optional.
    engine::Handle<engine::GameObject> goCloseBtn;
    /// Video icon on the OK button; made by the first EnterShow.
    engine::Handle<engine::GameObject> videoIcon;
    /// The OK text is the buy text instead of the plain OK.
    bool Bool1009 = false;
    /// Each binding serves one prompt (set by the controllers that share the dialog).
    bool bindsOnePrompt = false;

    /// Shows the dialog with those texts and buttons.
    void EnterShow(const std::string& title, const std::string& content, bool showBtnOk, bool showBtnClose,
                   bool showVideoIcon);
    /// Shows the texts with OK and close, without the video icon.
    void EnterShow(const std::string& title, const std::string& content);
    /// Shows the texts with close only.
    void ShowDialog(const std::string& title, const std::string& content);
    /// OK: hides the dialog, then calls OnOkBtnClick.
    void OnBtnOkClick(engine::GameObject* button);
    /// Close: hides the dialog, then calls OnCloseBtnClick.
    void OnBtnCloseClick(engine::GameObject* button);

protected:
    /// Binds the buttons that are set.
    void Start() override;

private:
    void MakeVideoIcon();
    void Press(const engine::Callback<engine::GameObject*>& pressed);
};

}  // namespace frontend
