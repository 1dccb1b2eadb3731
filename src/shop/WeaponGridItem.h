#pragma once
// One weapon cell of every weapon list: the warehouse, the shop's weapons and hot sale, the
// mercenary info page and the mercenary weapon chooser. The list calls the refresh of its own
// mode; the cell shows its buttons and labels for that mode and only reports presses.
//
// Rules:
// - A template may lack any optional widget (full price, name label) and any button.
// - The owned-weapon modes take the star record from dataArchive; the shop modes expect the
//   list to have set weaponStarData.
// - The hot-sale price is floor(Price x discount) taken in single precision.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace archive {
class WeaponDataArchive;
}
namespace data {
class ShopWeaponData;
class WeaponStarData;
}

namespace shop {

/// A weapon list item.
class WeaponGridItem : public engine::Behaviour {
    LS_COMPONENT(WeaponGridItem, engine::Behaviour)
public:
    /// Reports a button press with the cell's object.
    using ItemBtnClickHandler = engine::Callback<engine::GameObject*>;

    /// The owned weapon shown (warehouse and mercenary modes).
    std::shared_ptr<archive::WeaponDataArchive> dataArchive;
    /// The weapon's star record.
    std::shared_ptr<data::WeaponStarData> weaponStarData;
    ItemBtnClickHandler OnEquipBtnClick;
    ItemBtnClickHandler OnSellBtnClick;
    ItemBtnClickHandler OnEnhanceBtnClick;
    ItemBtnClickHandler OnBuyBtnClick;
    ItemBtnClickHandler OnDetailBtnClick;
    engine::Handle<engine::ui::Sprite> gunTypeSprite;
    engine::Handle<engine::ui::Label> gunTypeLabel;
    engine::Handle<engine::ui::Sprite> gunSprite;
    engine::Handle<engine::ui::Label> powerLabel;
    engine::Handle<engine::ui::Label> gunNameLabel;
    engine::Handle<engine::ui::Sprite> bannerSprite;
    engine::Handle<engine::ui::Sprite> bgSprite;
    std::vector<engine::Handle<engine::ui::Sprite>> goStars;
    engine::Handle<engine::ui::Sprite> rank;
    engine::Handle<engine::ui::Sprite> fullPriceSprite;
    engine::Handle<engine::ui::Label> fullPriceLabel;
    engine::Handle<engine::ui::Sprite> priceSprite;
    engine::Handle<engine::ui::Label> priceLabel;
    engine::Handle<engine::GameObject> goHasEquip;
    engine::Handle<engine::ui::Label> hasEquipLabel;
    engine::Handle<engine::GameObject> equipBtn;
    engine::Handle<engine::GameObject> sellBtn;
    engine::Handle<engine::GameObject> enhanceBtn;
    engine::Handle<engine::GameObject> buyBtn;
    engine::Handle<engine::GameObject> detailBtn;
    engine::Handle<engine::GameObject> goHasBuy;

    /// Owned weapon with its level, equip state, equip and sell buttons.
    void RefreshInWarehouse();
    /// Weapon for sale at level 1 with its price.
    void RefreshInShop();
    /// Weapon for sale with its full and discounted price.
    void RefreshInHotSell(float discount);
    /// Owned weapon with its level; equip and enhance buttons for an equipped weapon.
    void RefreshInMercDetail();
    /// Owned weapon with its level and its equipped state.
    void RefreshInMercWeaponSelecter();

    /// The hot-sale price: floor(price x discount) in single precision.
    static int HotSellPrice(int price, float discount);

protected:
    void Start() override;

private:
    bool TakeOwnedRecord();
    void ShowOwnedLabels();
    void ShowSaleLabels(const data::ShopWeaponData* row, int price, bool withName);
    void RefreshCommon(bool tintName);
};

}  // namespace shop
