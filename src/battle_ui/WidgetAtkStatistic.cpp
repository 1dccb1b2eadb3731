/*
 * Draws one damage row from the data last given to `SetItemData`, which itself draws nothing, so
 * `Refresh` has to follow it.
 */
#include "src/battle_ui/WidgetAtkStatistic.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/Utility1.h"

namespace battle_ui {

LS_REGISTER_COMPONENT(WidgetAtkStatistic, "battle_ui.WidgetAtkStatistic") {
    t.Field("headIcon", &WidgetAtkStatistic::headIcon);
    t.Field("atkCount", &WidgetAtkStatistic::atkCount);
}

void WidgetAtkStatistic::Refresh() {
    // The empty test comes first, so `Icon` is never read from an empty optional.
    if (!itemData_ || core::Utility1::StringIsValid(itemData_->Icon)) {
        GetGameObject()->SetActive(false);
        return;
    }
    // Brings back a row that an earlier `Refresh` hid.
    GetGameObject()->SetActive(true);
    if (engine::ui::Sprite* s = headIcon.Get()) s->SetSpriteName(itemData_->Icon);
    if (engine::ui::Label* l = atkCount.Get()) l->text = std::to_string(itemData_->Atk);
}

}  // namespace battle_ui
