/*
 * Draws a mercenary from its archive entry and its config record, and hands a press of the select
 * button on to OnSelectBtnClick. The id, level and selection come from dataArchive, the name,
 * icon, weapon type and power from configData, so both must be set before RefreshInWarehouse;
 * otherwise it leaves the cell as it is.
 */
#include "src/shop/GridItemMerc.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"
#include "src/archive/MercDataArchive.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(GridItemMerc, "shop.GridItemMerc") {
    t.Field("selectBtn", &GridItemMerc::selectBtn);
    t.Field("goSelectTip", &GridItemMerc::goSelectTip);
    t.Field("iconSprite", &GridItemMerc::iconSprite);
    t.Field("gunTypeSprite", &GridItemMerc::gunTypeSprite);
    t.Field("nameLabel", &GridItemMerc::nameLabel);
    t.Field("levelLabel", &GridItemMerc::levelLabel);
    t.Field("powerLabel", &GridItemMerc::powerLabel);
    t.Field("goStars", &GridItemMerc::goStars);
}

void GridItemMerc::Awake() {
    if (engine::GameObject* b = selectBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &GridItemMerc::OnSelectClick);
}

void GridItemMerc::OnSelectClick(engine::GameObject* button) {
    // A cell without a handler ignores the press.
    if (OnSelectBtnClick) OnSelectBtnClick(button);
}

void GridItemMerc::RefreshInWarehouse() {
    if (dataArchive == nullptr || configData == nullptr) return;
    const auto star = data::MercStarData::GetData(dataArchive->MercID, core::OnMiss::Quiet);
    std::vector<engine::ui::Sprite*> stars;
    // Empty handles stay in the list as null, so index i still stands for goStars[i].
    for (const auto& s : goStars) stars.push_back(s.Get());
    // A missing star record means 0 stars; the rest of the cell is still drawn.
    WeaponQuality::UpdateStars(star ? star->Star : 0, stars);
    if (engine::GameObject* tip = goSelectTip.Get()) tip->SetActive(dataArchive->IsSelected());
    if (engine::ui::Sprite* icon = iconSprite.Get()) icon->SetSpriteName(configData->Icon);
    // Power follows the owned level: at level 12 this shows GetP0Power(12) and the level label
    // reads Lv.12.
    if (engine::ui::Label* power = powerLabel.Get()) power->text = std::to_string(configData->GetP0Power(dataArchive->Level));
    if (engine::ui::Sprite* type = gunTypeSprite.Get()) type->SetSpriteName(WeaponQuality::WeaponTypeSprite(configData->WeaponType));
    if (engine::ui::Label* name = nameLabel.Get()) name->text = configData->Name();
    if (engine::ui::Label* level = levelLabel.Get()) level->text = "Lv." + std::to_string(dataArchive->Level);
}

}  // namespace shop
