/*
 * Shows an item and arms a timer on its own object that calls Hide; Hide reports back through
 * OnItemShowDone.
 */
#include "src/frontend/WidgetPopupItem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/core/TriggerTimer.h"
#include "src/core/Utility1.h"
#include "src/frontend/PopupItemData.h"

namespace frontend {

LS_REGISTER_COMPONENT(WidgetPopupItem, "frontend.WidgetPopupItem") {}

void WidgetPopupItem::Show(float seconds) {
    isHidden_ = false;
    GetGameObject()->SetActive(true);
    RefreshItem();
    core::TriggerTimer* timer = core::Utility1::UpdateTriggerTime(GetGameObject(), seconds);
    // Without a timer the item stays up until someone calls Hide.
    if (timer == nullptr) return;
    // Replaced, not added: a reused item must hide once per show.
    timer->OnTriggerDone.Clear();
    timer->OnTriggerDone.Add(*this, [this](engine::GameObject*, engine::GameObject*) { Hide(); });
    timer->RunTrigger();
}

void WidgetPopupItem::Hide() {
    isHidden_ = true;
    GetGameObject()->SetActive(false);
    // Raised last, so a listener sees the item hidden and may show it again.
    OnItemShowDone.Raise(this);
}

}  // namespace frontend
