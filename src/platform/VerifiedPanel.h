#pragma once
// The verification canvas: the form, the curfew panel, the remaining-time tips and the quit
// buttons, answering the component's events.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Object;
namespace ui {
class Button;
class InputField;
class Label;
}  // namespace ui
}  // namespace engine

namespace core {
class GlobalEventArgs;
}

namespace platform {

class AntiaddictionComponent;

/// The verification canvas.
class VerifiedPanel : public engine::Behaviour {
    LS_COMPONENT(VerifiedPanel, engine::Behaviour)
public:
    static constexpr const char* kInputError = "请输入正确的身份信息";
    static constexpr float kQuitDelay = 5.0f;

    engine::Handle<engine::ui::InputField> nameInput;
    engine::Handle<engine::ui::InputField> idInput;
    engine::Handle<engine::ui::Button> confirmBtn;
    engine::Handle<engine::ui::Label> errorText;
    engine::Handle<engine::ui::Label> introText;
    engine::Handle<engine::GameObject> curfewPanel;
    engine::Handle<engine::ui::Label> curfewText;
    engine::Handle<engine::GameObject> tipsPanel;
    engine::Handle<engine::ui::Label> tipsLeftText;
    engine::Handle<engine::ui::Label> tipsContentText;
    engine::Handle<engine::GameObject> tipsCloseBtn;
    std::vector<engine::Handle<engine::GameObject>> quitBtns;

    /// The form's confirm.
    void OnConfirmClick();
    /// Seconds until the automatic quit, below 0 when none is due.
    float QuitLeft() const { return quitLeft_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    AntiaddictionComponent* Component() const;
    void SetButton(bool enabled);
    void ShowError();
    void OnFailed(engine::Object* sender, const core::GlobalEventArgs& e);
    void OnVerified(engine::Object* sender, const core::GlobalEventArgs& e);
    void OnQuit(engine::Object* sender, const core::GlobalEventArgs& e);
    void OnTips(engine::Object* sender, const core::GlobalEventArgs& e);

    float quitLeft_ = -1.0f;
};

/// Placed in the game's first scene: hides the loading panel and the debug canvas.
class GameScene : public engine::Behaviour {
    LS_COMPONENT(GameScene, engine::Behaviour)
public:
    /// True while a game scene marker exists.
    static bool Present() { return current_.Alive(); }

protected:
    void Awake() override { current_ = this; }
    void Start() override;

private:
    static engine::Handle<GameScene> current_;
};

}  // namespace platform
