/*
 * Brings one slot button up to date: its level text, equipUpEnable and the mark that shows it.
 * EntryUI has to be set before Refresh, since the equipment owner is found through it.
 */
#include "src/shop/EquipUpCategoryBtn.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/archive/IEquipOwner.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/EquipData.h"
#include "src/frontend/CharInfoPages.h"
#include "src/frontend/EntryUIController.h"

namespace shop {

LS_REGISTER_COMPONENT(EquipUpCategoryBtn, "shop.EquipUpCategoryBtn") {
    t.Field("equipCategoryID", &EquipUpCategoryBtn::equipCategoryID);
    t.Field("levelLabel", &EquipUpCategoryBtn::levelLabel);
    t.Field("goHasNew", &EquipUpCategoryBtn::goHasNew);
}

void EquipUpCategoryBtn::Refresh() {
    archive::IEquipOwner* owner = frontend::CharInfoEquipOwner(EntryUI.Get());
    // Without an owner the label, the flag and the mark keep their former state.
    if (owner == nullptr) {
        engine::Log::Error("未设定装备升级信息错误！");
        return;
    }
    const int level = owner->GetEquipLevel(equipCategoryID);
    if (engine::ui::Label* l = levelLabel.Get()) l->text = "Lv." + std::to_string(level);
    archive::PlayerArchive* archive = core::GameHelper::Instance().PlayerArchive.get();
    // Without a player archive each material counts as 0 held.
    const data::EquipData::HeldAmount held = [archive](const std::string& id) {
        return archive ? archive->Add2SavePropData(id) : 0;
    };
    // CheckCanUpgrade needs somewhere to put its reason for a refusal; the button shows just yes
    // or no, so the value is dropped.
    int reason = 0;
    equipUpEnable = data::EquipData::CheckCanUpgrade(equipCategoryID, level, owner->MercLevel(), held, reason);
    if (engine::GameObject* mark = goHasNew.Get()) mark->SetActive(equipUpEnable);
}

}  // namespace shop
