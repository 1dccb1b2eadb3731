#pragma once
// The shop's items: a fixed set of real-money offers whose pay ids the scene sets.
//
// Rules:
// - The offer cells are every BuyDiamondItem below goGontainerBuyItems, inactive ones
//   included (the container hides while another category shows).
// - A cell whose pay id has no billing record keeps its texts and logs an error.
// - Only the result of this category's own pending pay id is granted.

#include <string>
#include <vector>

#include "engine/Handle.h"
#include "src/platform/PayResType.h"
#include "src/rewards/PayPurchase.h"
#include "src/shop/ShopCategoryBase.h"

namespace engine {
class GameObject;
}

namespace shop {

class BuyDiamondItem;

/// The items category of the shop.
class ShopMagic : public ShopCategoryBase {
    LS_COMPONENT(ShopMagic, ShopCategoryBase)
public:
    /// Its descendants carry the offer cells.
    engine::Handle<engine::GameObject> goGontainerBuyItems;

    void EnterShow() override;
    /// Fills every offer cell from its billing record.
    void RefreshShowInfo();
    void Refresh() { RefreshShowInfo(); }
    /// The offer cells, inactive ones included.
    std::vector<BuyDiamondItem*> Items() const;
    const rewards::PayPurchase& Purchase() const { return m_Purchase; }

protected:
    void Awake() override;
    void Start() override;

private:
    void OnBuyBtnClick(engine::GameObject* cell);
    void OnPayStateChanged(const std::string& payId, platform::PayResType result);

    rewards::PayPurchase m_Purchase;
};

}  // namespace shop
