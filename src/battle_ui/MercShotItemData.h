#pragma once
// The record of one mercenary shot on an enemy, posted to the controls' popup list, and the
// popup item that shows it.

#include <memory>
#include <string>

#include "engine/Handle.h"
#include "src/frontend/PopupItemData.h"
#include "src/frontend/WidgetPopupItem.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace battle_ui {

/// One mercenary shot: who fired with what, on whom, for how much.
class MercShotItemData : public frontend::PopupItemData {
public:
    std::string MercSprite;
    std::string MercName;
    int MercLevel = 1;
    std::string MercWeaponSprite;
    std::string EnemyName;
    int EnemyLevel = 1;
    /// The damage of the shot.
    int Hp = 1;

    static std::shared_ptr<MercShotItemData> MakeShotItem(std::string mercSprite, std::string mercName, int mercLevel,
                                                          std::string mercWeaponSprite, std::string enemyName,
                                                          int enemyLevel, int hp);
    /// The text form, for logs.
    std::string ToString() const;
};

/// The popup item of a mercenary shot.
class WidgetMercShotItem : public frontend::WidgetPopupItem {
    LS_COMPONENT(WidgetMercShotItem, frontend::WidgetPopupItem)
public:
    engine::Handle<engine::ui::Sprite> mercIcon;
    engine::Handle<engine::ui::Label> mercName;
    engine::Handle<engine::ui::Label> mercLevel;
    engine::Handle<engine::ui::Sprite> weaponIcon;
    engine::Handle<engine::ui::Label> enemyName;
    engine::Handle<engine::ui::Label> enemyLevel;
    engine::Handle<engine::ui::Label> hpLabel;

    void RefreshItem() override;
};

}  // namespace battle_ui
