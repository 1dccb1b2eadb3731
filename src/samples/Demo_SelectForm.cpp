/*
 * Drives the second sample form, entered from the menu's start button. Its buttons reuse the
 * static helpers of Demo_MenuForm, so quitting, scene loading and the owner check on clicks work
 * as they do there.
 */
#include "src/samples/Demo_SelectForm.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/samples/Demo_MenuForm.h"

namespace samples {

LS_REGISTER_COMPONENT(Demo_SelectForm, "samples.Demo_SelectForm") {
    t.Field("quitButton", &Demo_SelectForm::quitButton);
    t.Field("eventSceneButton", &Demo_SelectForm::eventSceneButton);
    t.Field("adSceneButton", &Demo_SelectForm::adSceneButton);
    t.Field("settingButton", &Demo_SelectForm::settingButton);
    t.Field("backButton", &Demo_SelectForm::backButton);
    t.Field("menuForm", &Demo_SelectForm::menuForm);
    t.Field("settingForm", &Demo_SelectForm::settingForm);
    t.Operation("OnBackClick", &Demo_SelectForm::OnBackClick);
}

void Demo_SelectForm::Start() {
    Demo_MenuForm::BindClick(quitButton, this, [] { Demo_MenuForm::QuitGame(); });
    Demo_MenuForm::BindClick(eventSceneButton, this, [] { Demo_MenuForm::LoadDemoScene("Demo_Event"); });
    Demo_MenuForm::BindClick(adSceneButton, this, [] { Demo_MenuForm::LoadDemoScene("Demo_Ad"); });
    // This form stays active beneath the settings form.
    Demo_MenuForm::BindClick(settingButton, this, [this] { Demo_MenuForm::ShowForm(settingForm); });
    Demo_MenuForm::BindClick(backButton, this, [this] { OnBackClick(); });
}

// Mirrors Demo_MenuForm::OnStartClick: one form goes off and the other on. If `menuForm` is empty,
// this form is still hidden.
void Demo_SelectForm::OnBackClick() {
    GetGameObject()->SetActive(false);
    Demo_MenuForm::ShowForm(menuForm);
}

}  // namespace samples
