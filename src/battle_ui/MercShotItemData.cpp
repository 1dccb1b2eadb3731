/*
 * Carries one mercenary shot from the place it is recorded to the popup line that shows it.
 * MakeShotItem packs the values into a shared record, and RefreshItem reads the record back
 * through the base class's ItemData and writes it to the icons and labels.
 */
#include "src/battle_ui/MercShotItemData.h"

#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "src/core/LocalizationUtility.h"

namespace battle_ui {

// The strings are taken by value and moved on, so a caller passing temporaries pays for no extra
// copy. ItemID is not among the arguments and is not filled here.
std::shared_ptr<MercShotItemData> MercShotItemData::MakeShotItem(std::string mercSprite, std::string mercName,
                                                                 int mercLevel, std::string mercWeaponSprite,
                                                                 std::string enemyName, int enemyLevel, int hp) {
    auto item = std::make_shared<MercShotItemData>();
    item->MercSprite = std::move(mercSprite);
    item->MercName = std::move(mercName);
    item->MercLevel = mercLevel;
    item->MercWeaponSprite = std::move(mercWeaponSprite);
    item->EnemyName = std::move(enemyName);
    item->EnemyLevel = enemyLevel;
    item->Hp = hp;
    return item;
}

std::string MercShotItemData::ToString() const {
    return " ItemID=" + ItemID + " MercSprite=" + MercSprite + " MercName=" + MercName +
           " MercLevel=" + std::to_string(MercLevel) + " MercWeaponSprite=" + MercWeaponSprite +
           " EnemyName=" + EnemyName + " EnemyLevel=" + std::to_string(EnemyLevel) + " Hp=" + std::to_string(Hp);
}

LS_REGISTER_COMPONENT(WidgetMercShotItem, "battle_ui.WidgetMercShotItem") {
    t.Field("mercIcon", &WidgetMercShotItem::mercIcon);
    t.Field("mercName", &WidgetMercShotItem::mercName);
    t.Field("mercLevel", &WidgetMercShotItem::mercLevel);
    t.Field("weaponIcon", &WidgetMercShotItem::weaponIcon);
    t.Field("enemyName", &WidgetMercShotItem::enemyName);
    t.Field("enemyLevel", &WidgetMercShotItem::enemyLevel);
    t.Field("hpLabel", &WidgetMercShotItem::hpLabel);
}

// The base class holds the record under a more general type, hence the cast. An empty item or a
// record of another kind leaves the widget showing what it showed before.
void WidgetMercShotItem::RefreshItem() {
    const auto* data = dynamic_cast<const MercShotItemData*>(ItemData().get());
    if (data == nullptr) return;
    // Looked up once, as both level labels put it before their number.
    const std::string lv = core::LocalizationUtility::GetValue4("TIP_LEVEL");
    if (auto* s = mercIcon.Get()) s->SetSpriteName(data->MercSprite);
    if (auto* l = mercName.Get()) l->text = data->MercName;
    if (auto* l = mercLevel.Get()) l->text = lv + std::to_string(data->MercLevel);
    if (auto* s = weaponIcon.Get()) s->SetSpriteName(data->MercWeaponSprite);
    if (auto* l = enemyName.Get()) l->text = data->EnemyName;
    if (auto* l = enemyLevel.Get()) l->text = lv + std::to_string(data->EnemyLevel);
    // Hp holds the damage as a positive number and the sign is added only here: 35 shows as "-35".
    if (auto* l = hpLabel.Get()) l->text = "-" + std::to_string(data->Hp);
}

}  // namespace battle_ui
