/*
 * Leads back to the menu scene by a click or by the registered "OnClick" operation.
 */
#include "src/samples/Demo_BackToMenu.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "src/samples/Demo_MenuForm.h"

namespace samples {

LS_REGISTER_COMPONENT(Demo_BackToMenu, "samples.Demo_BackToMenu") { t.Operation("OnClick", &Demo_BackToMenu::OnClick); }

void Demo_BackToMenu::Start() {
    // Without a button on the object BindClick adds nothing, and only the operation remains.
    Demo_MenuForm::BindClick(engine::Handle<engine::ui::Button>(GetComponent<engine::ui::Button>()), this,
                             [this] { OnClick(); });
}

void Demo_BackToMenu::OnClick() { Demo_MenuForm::LoadDemoScene("Demo_Test"); }

}  // namespace samples
