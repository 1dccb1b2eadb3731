#pragma once
// The shop's skins: every skin, also those owned (with their bought mark), strongest first.
//
// Rules:
// - Order: floored power bonus, highest first; equal ones keep table order.

#include "engine/Handle.h"
#include "src/core/GridItemList.h"
#include "src/shop/ShopCategoryBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace shop {

/// The skins category of the shop.
class ShopSkin : public ShopCategoryBase {
    LS_COMPONENT(ShopSkin, ShopCategoryBase)
public:
    /// The grid of the list.
    engine::Handle<engine::GameObject> goSkin;
    /// The cell template.
    engine::Handle<engine::GameObject> goSkinTemp;

    void EnterShow() override;
    /// Rebuilds the list; nothing before the category is created.
    void LoadSkins();
    /// -1 when a ranks higher, 1 when b does, 0 on a tie.
    static int OnSkinCustomSort(engine::Transform* a, engine::Transform* b);

    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    void FillItem(engine::GameObject* item, const std::string& skinId);
    void OnBuyBtnClick(engine::GameObject* cell);

    core::GridItemList m_List;
};

}  // namespace shop
