#include "src/shop/WeaponGridItem.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Sprite.h"

namespace shop {

LS_REGISTER_COMPONENT(WeaponGridItem, "shop.WeaponGridItem") {
    t.Field("gunTypeSprite", &WeaponGridItem::gunTypeSprite);
    t.Field("gunTypeLabel", &WeaponGridItem::gunTypeLabel);
    t.Field("gunSprite", &WeaponGridItem::gunSprite);
    t.Field("powerLabel", &WeaponGridItem::powerLabel);
    t.Field("gunNameLabel", &WeaponGridItem::gunNameLabel);
    t.Field("bannerSprite", &WeaponGridItem::bannerSprite);
    t.Field("bgSprite", &WeaponGridItem::bgSprite);
    t.Field("goStars", &WeaponGridItem::goStars);
    t.Field("rank", &WeaponGridItem::rank);
    t.Field("equipBtn", &WeaponGridItem::equipBtn);
    t.Field("enhanceBtn", &WeaponGridItem::enhanceBtn);
}

void WeaponGridItem::Start() {
    if (engine::GameObject* b = equipBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &WeaponGridItem::OnEquipClick);
    if (engine::GameObject* b = enhanceBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &WeaponGridItem::OnEnhanceClick);
}

void WeaponGridItem::OnEquipClick(engine::GameObject* /*button*/) { OnEquipBtnClick(GetGameObject()); }

void WeaponGridItem::OnEnhanceClick(engine::GameObject* /*button*/) { OnEnhanceBtnClick(GetGameObject()); }

}  // namespace shop
