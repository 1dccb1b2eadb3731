/*
 * Fills warehouse cells from the record in propData, which has to be set before Refresh is called.
 * The part cell runs the shared fill first and then adds its quality tint.
 */
#include "src/shop/PropGridItem.h"

#include <string>

#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/data/PropData.h"
#include "src/shop/WeaponQuality.h"

namespace shop {

LS_REGISTER_COMPONENT(PropGridItem, "shop.PropGridItem") {
    t.Field("qualitySprite", &PropGridItem::qualitySprite);
    t.Field("itemSprite", &PropGridItem::itemSprite);
    t.Field("nameLabel", &PropGridItem::nameLabel);
    t.Field("amountLabel", &PropGridItem::amountLabel);
}

LS_REGISTER_COMPONENT(PartGridItem, "shop.PartGridItem") {}

void PropGridItem::Refresh() {
    if (!propData) return;
    auto& helper = core::GameHelper::Instance();
    if (engine::ui::Sprite* s = itemSprite.Get()) s->spriteName = propData->Sprite;
    if (engine::ui::Label* l = nameLabel.Get()) l->text = core::LocalizationUtility::GetValue4(propData->DBName);
    // Without a player archive the amount reads 0 instead of keeping an old number.
    if (engine::ui::Label* l = amountLabel.Get())
        l->text = std::to_string(helper.PlayerArchive ? helper.PlayerArchive->Add2SavePropData(propData->ID) : 0);
}

void PartGridItem::Refresh() {
    PropGridItem::Refresh();
    // The base call returns early only from itself, so the record is checked again before its star
    // is read.
    if (!propData) return;
    if (engine::ui::Sprite* s = qualitySprite.Get()) s->color = WeaponQuality::GetPropColor(propData->Star);
}

}  // namespace shop
