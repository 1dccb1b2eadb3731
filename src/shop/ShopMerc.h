#pragma once
// The shop's mercenaries: every mercenary at level 1, strongest first; buying one that is
// already owned adds another.
//
// Rules:
// - A row without its star or base record is left out with an error.
// - Order: floored power at level 1, highest first; equal ones keep table order.

#include "engine/Handle.h"
#include "src/core/GridItemList.h"
#include "src/shop/ShopCategoryBase.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace frontend {
class MercDetailDialog;
}

namespace shop {

/// The mercenaries category of the shop.
class ShopMerc : public ShopCategoryBase {
    LS_COMPONENT(ShopMerc, ShopCategoryBase)
public:
    /// The mercenary detail dialog.
    engine::Handle<frontend::MercDetailDialog> mercDetail;
    /// The grid of the list.
    engine::Handle<engine::GameObject> goItemGroup;
    /// The cell template.
    engine::Handle<engine::GameObject> goItemTemp;

    void EnterShow() override;
    /// Rebuilds the list; nothing before the category is created.
    void LoadDatas();
    /// -1 when a ranks higher, 1 when b does, 0 on a tie.
    static int OnGridCustomSort(engine::Transform* a, engine::Transform* b);

    const core::GridItemList& List() const { return m_List; }

protected:
    void Awake() override;
    void Start() override;

private:
    void FillItem(engine::GameObject* item, const std::string& starId);
    void OnDetailBtnClick(engine::GameObject* cell);
    void OnBuyBtnClick(engine::GameObject* cell);

    core::GridItemList m_List;
};

}  // namespace shop
