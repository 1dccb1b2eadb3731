#pragma once
// The shop: six categories of which one shows at a time, switched by a row of buttons, and the
// two purchases with coins or diamonds that the categories use.
//
// Rules:
// - The button's position in goShopCategoryBtns fixes its category: 0 hot sale, 1 packs,
//   2 weapons, 3 skins, 4 mercenaries, 5 items; 6 or later shows none; a button not in the
//   list shows the hot sale.
// - Switching hides all six first. A category missing on goShopRoot shows and reloads nothing;
//   the first switch to it warns, later ones are silent.
// - A request of SetSpecialToggle lives until the next EnterShow.
// - A purchase reloads nothing here but the skin list (skins) or, in the order packs,
//   weapons, skins, mercenaries, hot sale, every category but the items (a pay-history change
//   or BuyType All).

#include <array>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "src/shop/EquipConfirmDialog.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Toggle;
}
namespace frontend {
class EntryUIController;
}
namespace data {
class MercData;
}
namespace core {
enum class BuyType;
}

namespace shop {

class ShopCategoryBase;
class ShopHotSell;
class ShopMagic;
class ShopMerc;
class ShopPack;
class ShopSkin;
class ShopWeapon;

/// The shop page.
class PanelShop : public engine::Behaviour {
    LS_COMPONENT(PanelShop, engine::Behaviour)
public:
    /// Number of category places.
    static constexpr int kCategoryCount = 6;

    /// Returns to the previous page.
    engine::Handle<engine::GameObject> backBtn;
    /// Carries the category components.
    engine::Handle<engine::GameObject> goShopRoot;
    /// The category button selected on an entry without a request.
    engine::Handle<engine::ui::Toggle> defaultToggle;
    /// The category buttons, in category order.
    std::vector<engine::Handle<engine::GameObject>> goShopCategoryBtns;
    /// The button requested for the next entry, or none.
    engine::Handle<engine::GameObject> m_CacheGo;
    /// The categories found on goShopRoot.
    engine::Handle<shop::ShopHotSell> m_ShopHotSell;
    engine::Handle<shop::ShopPack> m_ShopPack;
    engine::Handle<shop::ShopWeapon> m_ShopWeapon;
    engine::Handle<shop::ShopSkin> m_ShopSkin;
    engine::Handle<shop::ShopMerc> m_ShopMerc;
    engine::Handle<shop::ShopMagic> m_ShopMagic;

    /// Shows the shop and its requested or default category.
    void EnterShow();
    /// Requests the category of that button position for the next EnterShow.
    void SetSpecialToggle(int shopCategoryBtnIndex);
    /// The weapons category, or null.
    shop::ShopWeapon* ShopWeapon() const;
    /// Shows the category of that button.
    void SwitchCategory(engine::GameObject* button);
    /// Reloads the lists a purchase of that kind changes.
    void ReloadCategories(core::BuyType buyType);
    /// Buys goods for coins ("63002") or diamonds and offers to equip them.
    void BuyGoods(const std::string& priceId, int price, EquipConfirmDialog::EquipItemType equipItemType,
                  const std::string& skinId, int count);
    /// Buys a mercenary for its price.
    void BuyMerc(const data::MercData& mercData);
    /// The category component of a place (0..5), or null when goShopRoot lacks it.
    ShopCategoryBase* Category(int index) const;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowShortage(const std::string& priceId);

    engine::Handle<frontend::EntryUIController> m_EntryUIController;
    std::array<bool, kCategoryCount> m_MissingWarned{};
};

}  // namespace shop
