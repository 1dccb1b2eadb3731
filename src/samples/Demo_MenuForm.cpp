/*
 * Runs the sample menu and supplies the static helpers that the other sample forms share. Start
 * fills the title and binds each button through BindClick, which ties a click action to the life
 * of its owner. Moving between forms means switching their objects on and off, while the demo
 * scenes are loaded by name.
 */
#include "src/samples/Demo_MenuForm.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationComponent.h"
#include "src/platform/AdRequests.h"

namespace samples {

using core::GameEntry;
using core::LocalizationComponent;

LS_REGISTER_COMPONENT(Demo_MenuForm, "samples.Demo_MenuForm") {
    t.Field("titleTexture", &Demo_MenuForm::titleTexture);
    t.Field("testLabel", &Demo_MenuForm::testLabel);
    t.Field("textButton", &Demo_MenuForm::textButton);
    t.Field("startButton", &Demo_MenuForm::startButton);
    t.Field("quitButton", &Demo_MenuForm::quitButton);
    t.Field("settingButton", &Demo_MenuForm::settingButton);
    t.Field("eventSceneButton", &Demo_MenuForm::eventSceneButton);
    t.Field("adSceneButton", &Demo_MenuForm::adSceneButton);
    t.Field("settingSceneButton", &Demo_MenuForm::settingSceneButton);
    t.Field("selectForm", &Demo_MenuForm::selectForm);
    t.Field("settingForm", &Demo_MenuForm::settingForm);
    t.Operation("OnTextClick", &Demo_MenuForm::OnTextClick);
    t.Operation("OnStartClick", &Demo_MenuForm::OnStartClick);
}

namespace {

// Number of "Custom.Test" keys, counted from 0; raising it needs a dictionary entry for each new
// index.
constexpr int kTextKeys = 4;

}  // namespace

void Demo_MenuForm::Start() {
    LocalizationComponent* localization = GameEntry::Localization();
    if (localization && titleTexture.Get()) {
        // The texture keeps the source it has when no "Title" picture is found.
        if (const engine::Picture* title = localization->GetUiSprite("Title")) titleTexture->SetSource(title->Name());
    }
    BindClick(textButton, this, [this] { OnTextClick(); });
    BindClick(startButton, this, [this] { OnStartClick(); });
    BindClick(quitButton, this, [] { QuitGame(); });
    // Opens the settings without hiding the menu, unlike the start button.
    BindClick(settingButton, this, [this] { ShowForm(settingForm); });
    BindClick(eventSceneButton, this, [] { LoadDemoScene("Demo_Event"); });
    BindClick(adSceneButton, this, [] { LoadDemoScene("Demo_Ad"); });
    BindClick(settingSceneButton, this, [] { LoadDemoScene("Demo_Setting"); });
}

void Demo_MenuForm::OnTextClick() {
    // The key is built before the index moves on: at index 3 it is "Custom.Test3", then (3 + 1) %
    // 4 gives 0. The index advances even when there is no label.
    const std::string key = "Custom.Test" + std::to_string(textIndex_);
    textIndex_ = (textIndex_ + 1) % kTextKeys;
    LocalizationComponent* localization = GameEntry::Localization();
    // Without the localization component the raw key is shown.
    if (engine::ui::Label* label = testLabel.Get()) label->text = localization ? localization->GetString(key) : key;
}

void Demo_MenuForm::OnStartClick() {
    engine::Log::Info("开始游戏");
    GetGameObject()->SetActive(false);
    ShowForm(selectForm);
}

void Demo_MenuForm::QuitGame() {
    engine::Log::Info("退出游戏");
    // Only passes the request on; nothing here ends the program.
    platform::AdRequests::Quit();
}

void Demo_MenuForm::LoadDemoScene(std::string_view sceneName) {
    // Does nothing while no engine is current.
    if (engine::Engine* eng = engine::Engine::Current()) eng->GetScenes().LoadScene(sceneName);
}

// Adds a listener and never removes one, so bind a button once per owner. An empty button handle
// is ignored, which lets a scene leave out buttons.
void Demo_MenuForm::BindClick(const engine::Handle<engine::ui::Button>& button, engine::Object* owner,
                              std::function<void()> fn) {
    engine::ui::Button* b = button.Get();
    if (!b) return;
    // The actions often capture a raw `this`. The handle to the owner is tested before the call,
    // so a button that outlives its form doesn't run an action on a destroyed object.
    b->onClick.Add([life = engine::Handle<engine::Object>(owner), fn = std::move(fn)](engine::GameObject*) {
        if (life.Alive()) fn();
    });
}

void Demo_MenuForm::ShowForm(const engine::Handle<engine::GameObject>& form) {
    if (engine::GameObject* object = form.Get()) object->SetActive(true);
}

}  // namespace samples
