/*
 * Runs the identity form from input to outcome. A confirm click checks the name and number locally
 * and passes them to the AntiaddictionComponent found among the panel's parents; the answer comes
 * back through the event component, not as a return value. Awake subscribes one handler for each
 * outcome, and these handlers turn the confirm button back on, then show an error, load the scene,
 * show the curfew panel or show the tips. Update counts down to an automatic quit once the daily
 * limit is reported. GameScene, at the end, clears the loading panel and the log canvas when its
 * scene starts.
 */
#include "src/platform/VerifiedPanel.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/Localize.h"
#include "src/platform/AntiaddictionComponent.h"
#include "src/platform/VerifiedEvents.h"

namespace platform {

// The strings are the registered names of the handles, so they are separate from the C++ member
// names. quitLeft_ is run-time state and is not registered.
LS_REGISTER_COMPONENT(VerifiedPanel, "platform.VerifiedPanel") {
    t.Field("nameInput", &VerifiedPanel::nameInput);
    t.Field("idInput", &VerifiedPanel::idInput);
    t.Field("confirmBtn", &VerifiedPanel::confirmBtn);
    t.Field("errorText", &VerifiedPanel::errorText);
    t.Field("introText", &VerifiedPanel::introText);
    t.Field("curfewPanel", &VerifiedPanel::curfewPanel);
    t.Field("curfewText", &VerifiedPanel::curfewText);
    t.Field("tipsPanel", &VerifiedPanel::tipsPanel);
    t.Field("tipsLeftText", &VerifiedPanel::tipsLeftText);
    t.Field("tipsContentText", &VerifiedPanel::tipsContentText);
    t.Field("tipsCloseBtn", &VerifiedPanel::tipsCloseBtn);
    t.Field("quitBtns", &VerifiedPanel::quitBtns);
}

LS_REGISTER_COMPONENT(GameScene, "platform.GameScene") {}

// One handle shared by all markers: each Awake overwrites it with the newest one. Present asks
// whether the handle is still alive, so no destroy step has to reset it.
engine::Handle<GameScene> GameScene::current_;

namespace {

void Shown(engine::GameObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}

// Binds a click to the panel through a handle instead of a raw pointer: the listener sits on
// another object and may outlive the panel, and a click after that finds null and does nothing. A
// button that is not set is skipped.
template <class F>
void OnClick(engine::GameObject* button, const engine::Handle<VerifiedPanel>& self, F fn) {
    if (button == nullptr) return;
    engine::ui::PointerListener::Get(button)->onClick.Add([self, fn](engine::GameObject*) {
        if (VerifiedPanel* p = self.Get()) fn(*p);
    });
}

}  // namespace

void VerifiedPanel::Awake() {
    if (engine::ui::Label* error = errorText.Get()) error->GetGameObject()->SetActive(false);
    engine::Handle<VerifiedPanel> self(this);
    if (engine::ui::Button* b = confirmBtn.Get())
        OnClick(b->GetGameObject(), self, [](VerifiedPanel& p) { p.OnConfirmClick(); });
    // Closing the tips is what continues to the scene; OnTips itself only shows them.
    OnClick(tipsCloseBtn.Get(), self, [](VerifiedPanel& p) {
        if (AntiaddictionComponent* c = p.GetComponentInParent<AntiaddictionComponent>()) c->LoadScene();
    });
    for (const auto& quit : quitBtns) OnClick(quit.Get(), self, [](VerifiedPanel&) { engine::Device::Current().Quit(); });
    // Each subscription here needs its exact counterpart in OnDestroy, with the same id and
    // method. Adult and underage results share one handler because the panel treats them alike.
    if (core::EventComponent* events = core::GameEntry::Event()) {
        events->Subscribe(VerifiedFailedEventArgs::EventId(), {this, &VerifiedPanel::OnFailed});
        events->Subscribe(VerifiedUnderageEventArgs::EventId(), {this, &VerifiedPanel::OnVerified});
        events->Subscribe(VerifiedAdultEventArgs::EventId(), {this, &VerifiedPanel::OnVerified});
        events->Subscribe(VerifiedQuitGameArgs::EventId(), {this, &VerifiedPanel::OnQuit});
        events->Subscribe(VerifiedTipsArgs::EventId(), {this, &VerifiedPanel::OnTips});
    }
    // The two texts become two paragraphs; the six non-breaking spaces indent the second one.
    if (engine::ui::Label* intro = introText.Get())
        intro->text = core::Localize("UI_VERIFY_GREETING") + "\r\n\u00a0\u00a0\u00a0\u00a0\u00a0\u00a0" +
                      core::Localize("UI_VERIFY_INTRO");
}

// Removes what Awake added, so that the event component keeps no callback into a destroyed panel.
// The event component is looked up again and may already be gone at shutdown.
void VerifiedPanel::OnDestroy() {
    if (core::EventComponent* events = core::GameEntry::Event()) {
        events->Unsubscribe(VerifiedFailedEventArgs::EventId(), {this, &VerifiedPanel::OnFailed});
        events->Unsubscribe(VerifiedUnderageEventArgs::EventId(), {this, &VerifiedPanel::OnVerified});
        events->Unsubscribe(VerifiedAdultEventArgs::EventId(), {this, &VerifiedPanel::OnVerified});
        events->Unsubscribe(VerifiedQuitGameArgs::EventId(), {this, &VerifiedPanel::OnQuit});
        events->Unsubscribe(VerifiedTipsArgs::EventId(), {this, &VerifiedPanel::OnTips});
    }
}

void VerifiedPanel::Update() {
    if (quitLeft_ < 0.0f) return;
    quitLeft_ -= engine::Time::UnscaledDeltaTime();
    if (quitLeft_ <= 0.0f) {
        quitLeft_ = -1.0f;
        engine::Device::Current().Quit();
    }
}

AntiaddictionComponent* VerifiedPanel::Component() const { return GetComponentInParent<AntiaddictionComponent>(); }

void VerifiedPanel::SetButton(bool enabled) {
    if (engine::ui::Button* b = confirmBtn.Get()) b->SetIsEnabled(enabled);
}

void VerifiedPanel::ShowError() {
    if (engine::ui::Label* error = errorText.Get()) {
        error->text = kInputError;
        error->GetGameObject()->SetActive(true);
    }
}

// Checks the form and sends it. The button is turned off first so that a second click cannot send
// another request while one is pending; the event handlers turn it on again, and so does the early
// return below.
void VerifiedPanel::OnConfirmClick() {
    AntiaddictionComponent* c = Component();
    if (c != nullptr) c->WriteDebug("开始认证");
    SetButton(false);
    // An input that is not set reads as empty text and so ends in the error branch.
    std::string name = nameInput.Get() != nullptr ? nameInput.Get()->text : std::string();
    std::string number = idInput.Get() != nullptr ? idInput.Get()->text : std::string();
    // In test mode the two settings replace whatever was typed, before the check, so an absent
    // setting gives empty text and is refused like an empty form.
    if (c != nullptr && c->TestMode)
        if (engine::Engine* eng = engine::Engine::Current()) {
            name = eng->GetSettings().GetString("testIdentityName", "");
            number = eng->GetSettings().GetString("testIdentityNumber", "");
        }
    // The length is counted in code points, not bytes, and only a minimum is tested: 17 characters
    // are refused here, 18 or more go on to the component.
    if (name.empty() || number.empty() || engine::ui::InputField::CodePointCount(number) < 18) {
        ShowError();
        SetButton(true);
        return;
    }
    if (c != nullptr) c->VerifiedIdentity(name, number);
}

// A refused verification shows the same message as a badly filled form and leaves the form open
// for another try.
void VerifiedPanel::OnFailed(engine::Object*, const core::GlobalEventArgs&) {
    SetButton(true);
    engine::Log::Info("实名认证失败");
    ShowError();
}

// The form is taken to be the first child of this object, so the order of children in the canvas
// matters. It is hidden before the scene load is requested.
void VerifiedPanel::OnVerified(engine::Object*, const core::GlobalEventArgs&) {
    SetButton(true);
    if (GetGameObject()->ChildCount() > 0) GetGameObject()->GetChild(0)->SetActive(false);
    if (AntiaddictionComponent* c = Component()) c->LoadScene();
}

// Shows the curfew panel for both reasons, but only the daily limit starts the automatic quit;
// during the curfew the panel waits for a quit button.
void VerifiedPanel::OnQuit(engine::Object*, const core::GlobalEventArgs& e) {
    SetButton(true);
    const auto& quit = static_cast<const VerifiedQuitGameArgs&>(e);
    Shown(curfewPanel.Get(), true);
    if (engine::ui::Label* text = curfewText.Get())
        text->text = quit.IsOnlineTimeup
                         ? engine::Format(core::Localize("UI_VERIFY_TIMEUP"), 5)
                         : core::Localize("UI_VERIFY_NIGHT");
    // A repeated event while the countdown runs does not restart it: with 2 s left it stays at 2
    // s. The 5 put into the text above matches kQuitDelay, so change both together.
    if (quit.IsOnlineTimeup && quitLeft_ < 0.0f) quitLeft_ = kQuitDelay;
}

// Fills the texts before the panel is shown. The cast relies on this handler being subscribed
// under the id of VerifiedTipsArgs alone.
void VerifiedPanel::OnTips(engine::Object*, const core::GlobalEventArgs& e) {
    SetButton(true);
    const auto& tips = static_cast<const VerifiedTipsArgs&>(e);
    if (engine::ui::Label* text = tipsContentText.Get())
        text->text = core::Localize(tips.IsHoliday ? "UI_VERIFY_HOLIDAY" : "UI_VERIFY_WORKDAY");
    if (engine::ui::Label* text = tipsLeftText.Get())
        text->text = engine::Format(core::Localize("UI_VERIFY_LEFT_TIME"), tips.LeftTime);
    Shown(tipsPanel.Get(), true);
}

// Takes the component from GameEntry instead of searching its parents as the panel does. Without
// one there is nothing to hide, and the scene goes on after a log line.
void GameScene::Start() {
    AntiaddictionComponent* c = core::GameEntry::Antiaddiction();
    if (c == nullptr) {
        engine::Log::Info("GameScene: no anti-addiction component");
        return;
    }
    c->ShowLoadingPanel(false);
    c->CanvasLogEnable(false);
}

}  // namespace platform
