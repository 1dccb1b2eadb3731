#pragma once
// The shop's packs: diamond packs granting the goods of their row, and cash packs granting
// those of their billing record. The starter pack ("2010") goes once bought; the month card
// ("2007") shows only while no month-card day remains.
//
// Rules:
// - Packs keep table order.
// - A cash pack without its billing record is left out with an error.
// - The pack list loads on showing, not when the category starts.

#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "src/core/GridItemList.h"
#include "src/platform/PayResType.h"
#include "src/rewards/PayPurchase.h"
#include "src/shop/ShopCategoryBase.h"

namespace engine {
class GameObject;
}

namespace shop {

/// The packs category of the shop.
class ShopPack : public ShopCategoryBase {
    LS_COMPONENT(ShopPack, ShopCategoryBase)
public:
    /// The grid of the list.
    engine::Handle<engine::GameObject> goPack;
    /// The cell template.
    engine::Handle<engine::GameObject> goPackTemp;
    /// The scroll view of the list.
    engine::Handle<engine::GameObject> goPackContent;

    void EnterShow() override;
    /// Rebuilds the list; nothing before the category is created.
    void LoadPack();

    const core::GridItemList& List() const { return m_List; }
    const rewards::PayPurchase& Purchase() const { return m_Purchase; }

protected:
    void Awake() override;
    void Start() override;

private:
    void FillItem(engine::GameObject* item, const std::string& packId);
    void OnBuyBtnClick(engine::GameObject* cell);
    void OnPayStateChanged(const std::string& payId, platform::PayResType result);

    engine::Vec3 m_ContentStart;
    rewards::PayPurchase m_Purchase;
    core::GridItemList m_List;
};

}  // namespace shop
