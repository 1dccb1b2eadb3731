/*
 * Keeps the equipment slots on the role being shown and opens the upgrade dialog for a clicked
 * slot. A view first calls SelectPlayer or SelectMerc, which sets the owner in use, and then
 * Refresh, which redraws the slots and publishes the upgrade notice.
 */
#include "src/frontend/CharEquipsPanel.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "src/core/GameHelper.h"
#include "src/frontend/CharInfoViews.h"
#include "src/frontend/CharSelectItem.h"
#include "src/frontend/PanelCharInfo.h"
#include "src/shop/EquipUpCategoryBtn.h"
#include "src/shop/ShopHeldDialogs.h"

namespace frontend {

LS_REGISTER_COMPONENT(CharEquipsPanel, "frontend.CharEquipsPanel") {
    t.Field("equipsBtns", &CharEquipsPanel::equipsBtns);
    t.Field("equipUpDialog", &CharEquipsPanel::equipUpDialog);
}

void CharEquipsPanel::HandOverEntryUI() {
    shop::SetEquipUpDialogEntryUI(equipUpDialog, EntryUI);
}

void CharEquipsPanel::Awake() {
    for (const auto& button : equipsBtns)
        if (engine::GameObject* b = button.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(this, &CharEquipsPanel::OnEquipSlotClick);
}

void CharEquipsPanel::SelectPlayer() { equipOwner_ = &playerOwner_; }

// The owner object is reused, so its mercenary is replaced on each call. If the screen, view or
// button is missing, the mercenary becomes null but the mercenary owner is still selected.
void CharEquipsPanel::SelectMerc() {
    PanelCharInfo* screen = CharInfoPanel.Get();
    CharInfoMerc* view = screen ? screen->MercInfo() : nullptr;
    CharSelectItemMerc* item = view ? view->GetRoleCategoryBtn() : nullptr;
    mercOwner_.MercDataArchive = item ? item->ItemData : nullptr;
    equipOwner_ = &mercOwner_;
}

void CharEquipsPanel::Refresh() {
    bool canUpgrade = false;
    for (const auto& button : equipsBtns) {
        engine::GameObject* b = button.Get();
        shop::EquipUpCategoryBtn* slot = b ? b->GetComponent<shop::EquipUpCategoryBtn>() : nullptr;
        if (slot == nullptr) continue;
        // Set before the slot refreshes, and equipUpEnable is read only afterwards. One upgradable
        // slot is enough: false, true, false gives true.
        slot->EntryUI = EntryUI;
        slot->Refresh();
        canUpgrade = canUpgrade || slot->equipUpEnable;
    }
    core::GameHelper& helper = core::GameHelper::Instance();
    // Stored before the event is raised, so listeners that read the flag see the new value.
    helper.HasEquipUpgrade = canUpgrade;
    helper.RaiseCharInfoNoticeChanged();
}

void CharEquipsPanel::OnEquipSlotClick(engine::GameObject* button) {
    const shop::EquipUpCategoryBtn* slot = button ? button->GetComponent<shop::EquipUpCategoryBtn>() : nullptr;
    if (slot) shop::ShowEquipUpDialog(equipUpDialog, slot->equipCategoryID);
}

}  // namespace frontend
