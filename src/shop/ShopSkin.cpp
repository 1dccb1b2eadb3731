/*
 * Fills the skins category with the whole skin table and passes a clicked skin to the shop panel
 * for purchase. Start and EnterShow both go through LoadSkins, which refills m_List using the
 * fill, refresh and sort functions given to it in Awake. The price and its currency come from the
 * row held by the clicked cell.
 */
#include "src/shop/ShopSkin.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/data/PlayerSkinData.h"
#include "src/frontend/EntryUIController.h"
#include "src/shop/GridItemSkin.h"
#include "src/shop/PanelShop.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopSkin, "shop.ShopSkin") {
    t.Field("goSkin", &ShopSkin::goSkin);
    t.Field("goSkinTemp", &ShopSkin::goSkinTemp);
}

void ShopSkin::Awake() {
    ShopCategoryBase::Awake();
    m_List.Setup(goSkin.Get(), goSkinTemp.Get(),
                 [this](engine::GameObject* item, const std::string& id) { FillItem(item, id); },
                 core::RefreshCell(&GridItemSkin::RefreshInShop), core::SortBefore(&OnSkinCustomSort));
}

void ShopSkin::Start() { LoadSkins(); }

void ShopSkin::EnterShow() {
    ShopCategoryBase::EnterShow();
    LoadSkins();
}

void ShopSkin::LoadSkins() {
    if (!HasAwoken()) return;
    m_List.BeginFill();
    for (const auto& [id, row] : core::GameHelper::Instance().PlayerSkinDataDic) m_List.AddItem(id);
    m_List.EndFill();
}

// Fractions do not count: powers of 12.9 and 12.1 both become 12 and tie, while 13.0 goes before
// 12.9.
int ShopSkin::OnSkinCustomSort(engine::Transform* a, engine::Transform* b) {
    const int pa = FlooredSkinPower(a);
    const int pb = FlooredSkinPower(b);
    if (pa > pb) return -1;
    if (pa < pb) return 1;
    return 0;
}

void ShopSkin::FillItem(engine::GameObject* item, const std::string& skinId) {
    auto* cell = item->GetComponent<GridItemSkin>();
    if (cell == nullptr) return;
    cell->skinData = core::GameHelper::Instance().GetPlayerSkinDataById(skinId, core::OnMiss::Log);
    // A handle is captured instead of this, so a click that no longer finds the category does
    // nothing.
    const engine::Handle<ShopSkin> self(this);
    cell->OnBuyBtnClick = [self](engine::GameObject* sender) {
        if (ShopSkin* s = self.Get()) s->OnBuyBtnClick(sender);
    };
    item->SetName(skinId);
}

void ShopSkin::OnBuyBtnClick(engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<GridItemSkin>() : nullptr;
    if (item == nullptr || !item->skinData) return;
    PanelShop* panel = ShopPanel();
    if (panel == nullptr) return;
    const auto& skin = *item->skinData;
    panel->BuyGoods(skin.PriceType, skin.Price, EquipConfirmDialog::EquipItemType::EquipSkin, skin.ID, 1);
}

}  // namespace shop
