/*
 * Lets the player pick a language and apply it on submit. `selected_` holds the pending choice:
 * OnEnable presets it, the toggles change it, Update compares it with the current language to show
 * the hint, and OnSubmit applies it. Until then the language itself is untouched.
 */
#include "src/samples/Demo_SettingForm.h"

#include <cmath>
#include <numbers>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "src/samples/Demo_MenuForm.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationComponent.h"

namespace samples {

using core::GameEntry;
using core::Language;
using core::LocalizationComponent;

LS_REGISTER_COMPONENT(Demo_SettingForm, "samples.Demo_SettingForm") {
    t.Field("languageChoice", &Demo_SettingForm::languageChoice);
    t.Field("chineseToggle", &Demo_SettingForm::chineseToggle);
    t.Field("englishToggle", &Demo_SettingForm::englishToggle);
    t.Field("hint", &Demo_SettingForm::hint);
    t.Field("submitButton", &Demo_SettingForm::submitButton);
    t.Operation("OnSubmit", &Demo_SettingForm::OnSubmit);
}

// Without the component both sides of the hint's comparison can be Unspecified, which keeps the
// hint hidden.
Language Demo_SettingForm::CurrentLanguage() {
    const LocalizationComponent* localization = GameEntry::Localization();
    return localization ? localization->GetLanguage() : Language::Unspecified;
}

void Demo_SettingForm::OnEnable() {
    // Read each time the form is shown: the framework may change it at start.
    const LocalizationComponent* localization = GameEntry::Localization();
    const bool allow = localization && localization->GetAllowSetLanguage();
    if (engine::GameObject* choice = languageChoice.Get()) choice->SetActive(allow);
    // Set before the toggles, so a change they report writes the same value again. For a language
    // other than the two, both toggles are off and the choice still equals the current language.
    selected_ = CurrentLanguage();
    if (engine::ui::Toggle* t = chineseToggle.Get()) t->Set(selected_ == Language::ChineseSimplified);
    if (engine::ui::Toggle* t = englishToggle.Get()) t->Set(selected_ == Language::English);
}

void Demo_SettingForm::Start() {
    if (engine::ui::Toggle* t = chineseToggle.Get())
        t->onChange.Add([life = engine::Handle<Demo_SettingForm>(this)](bool on) {
            // Only switching on counts; otherwise the toggle being switched off could overwrite
            // the new choice.
            if (on && life.Alive()) life->selected_ = Language::ChineseSimplified;
        });
    if (engine::ui::Toggle* t = englishToggle.Get())
        t->onChange.Add([life = engine::Handle<Demo_SettingForm>(this)](bool on) {
            if (on && life.Alive()) life->selected_ = Language::English;
        });
    Demo_MenuForm::BindClick(submitButton, this, [this] { OnSubmit(); });
}

void Demo_SettingForm::Update() {
    engine::ui::Widget* widget = hint.Get();
    if (!widget) return;
    const bool differs = selected_ != CurrentLanguage();
    // The hint needs an object of its own: on the form's object this would hide the form when
    // nothing differs.
    widget->GetGameObject()->SetActive(differs);
    // A sine with a period of 2 seconds, moved into 0 to 1: alpha is 0.5 at time 0, 1 at 0.5 s and
    // 0 at 1.5 s.
    if (differs)
        widget->SetAlpha(static_cast<float>(0.5 + 0.5 * std::sin(std::numbers::pi * engine::Time::GetTime())));
}

void Demo_SettingForm::OnSubmit() {
    LocalizationComponent* localization = GameEntry::Localization();
    // An unchanged choice skips the language change; the form is hidden either way.
    if (localization && selected_ != localization->GetLanguage()) localization->ChangeLanguage(selected_);
    GetGameObject()->SetActive(false);
}

}  // namespace samples
