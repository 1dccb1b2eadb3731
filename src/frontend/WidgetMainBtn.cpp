/*
 * Shows and hides a menu button and passes its badge state to the NotifyNewFlag on goBtn.
 */
#include "src/frontend/WidgetMainBtn.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/frontend/NotifyNewFlag.h"

namespace frontend {

LS_REGISTER_COMPONENT(WidgetMainBtn, "frontend.WidgetMainBtn") { t.Field("goBtn", &WidgetMainBtn::goBtn); }
LS_REGISTER_COMPONENT(WidgetMainVideoADBtn, "frontend.WidgetMainVideoADBtn") {}

void WidgetMainBtn::Show() {
    GetGameObject()->SetActive(true);
    // Comes after activation, so an overriding RefreshItem works on a widget already switched on.
    RefreshItem();
}

void WidgetMainBtn::Hide() { GetGameObject()->SetActive(false); }

void WidgetMainBtn::ShowHasNew(bool hasNew) {
    engine::GameObject* button = goBtn.Get();
    if (NotifyNewFlag* flag = button ? button->GetComponent<NotifyNewFlag>() : nullptr) flag->Refresh(hasNew);
}

}  // namespace frontend
