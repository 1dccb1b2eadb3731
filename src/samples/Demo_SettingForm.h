#pragma once
// The sample settings form: a language choice (shown only while the framework allows the
// player to set the language), a hint that fades in and out while the choice differs from the
// current language, and a submit button that switches the language and hides the form.

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "src/core/FrameworkForm.h"
#include "src/core/Language.h"

namespace samples {

/// The sample language settings form.
class Demo_SettingForm : public core::FrameworkForm {
    LS_COMPONENT(Demo_SettingForm, core::FrameworkForm)
public:
    /// The object holding the language choice.
    engine::Handle<engine::GameObject> languageChoice;
    /// Chooses `ChineseSimplified`.
    engine::Handle<engine::ui::Toggle> chineseToggle;
    /// Chooses `English`.
    engine::Handle<engine::ui::Toggle> englishToggle;
    /// Shown, fading, while the choice differs from the current language.
    engine::Handle<engine::ui::Widget> hint;
    /// Applies the choice and hides the form.
    engine::Handle<engine::ui::Button> submitButton;

    /// The language chosen on the form.
    core::Language GetSelectedLanguage() const { return selected_; }
    /// Changes the language when the choice differs, then hides the form.
    void OnSubmit();

protected:
    /// Shows or hides the choice and presets it from the current language.
    void OnEnable() override;
    /// Binds the toggles and the submit button.
    void Start() override;
    /// Fades the hint.
    void Update() override;

private:
    static core::Language CurrentLanguage();

    core::Language selected_ = core::Language::Unspecified;
};

}  // namespace samples
