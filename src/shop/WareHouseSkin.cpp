/*
 * Lists the player's skins in a grid and equips the one whose button is pressed. Awake wires the
 * list, Start does the first load, and each fill gives a cell its record and a callback that leads
 * back to EquipSkin. EquipSkin touches neither the list nor the cells, so it also works before
 * Awake.
 */
#include "src/shop/WareHouseSkin.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PlayerSkinDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/PlayerSkinData.h"
#include "src/shop/GridItemSkin.h"
#include "src/shop/ShopFacade.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseSkin, "shop.WareHouseSkin") {
    t.Field("skinGroup", &WareHouseSkin::skinGroup);
    t.Field("skinTemp", &WareHouseSkin::skinTemp);
}

void WareHouseSkin::Awake() {
    m_List.Setup(skinGroup.Get(), skinTemp.Get(),
                 [this](engine::GameObject* item, const std::string& key) { FillItem(item, key); },
                 core::RefreshCell(&GridItemSkin::RefreshInWarehouse), core::SortBefore(&OnGridCustomSort));
}

void WareHouseSkin::Start() { LoadSkins(); }

void WareHouseSkin::LoadSkins() {
    if (!HasAwoken() || Helper().PlayerArchive == nullptr) return;
    m_List.BeginFill();
    for (const auto& [key, row] : Helper().PlayerArchive->SkinDatas()) {
        // The configuration is looked up by the row's own ID, while the list is given the archive
        // key, from which FillItem finds the row again.
        if (!row || !Helper().GetPlayerSkinDataById(row->ID, core::OnMiss::Log)) continue;
        m_List.AddItem(key);
    }
    m_List.EndFill();
}

void WareHouseSkin::RefreshSkins() {
    if (HasAwoken()) m_List.ForEachActiveItem();
}

int WareHouseSkin::OnGridCustomSort(engine::Transform* a, engine::Transform* b) {
    // The powers are compared as whole numbers, so 12.2 and 12.9 both count as 12 and tie.
    const int pa = FlooredSkinPower(a);
    const int pb = FlooredSkinPower(b);
    return pa > pb ? -1 : pa < pb ? 1 : 0;
}

void WareHouseSkin::FillItem(engine::GameObject* item, const std::string& key) {
    auto* cell = item->GetComponent<GridItemSkin>();
    if (cell == nullptr) return;
    const auto row = Helper().PlayerArchive->SkinDatas().FindOrNull(key);
    const std::string skinId = row ? row->ID : key;
    cell->skinData = Helper().GetPlayerSkinDataById(skinId, core::OnMiss::Quiet);
    // The callback is stored in the cell, so it holds a handle and resolves it at each press
    // instead of relying on a raw page pointer.
    const engine::Handle<WareHouseSkin> self(this);
    cell->OnEquipBtnClick = [self](engine::GameObject* sender) {
        if (WareHouseSkin* s = self.Get()) s->OnEquipClick(sender);
    };
    item->SetName(skinId);
}

void WareHouseSkin::OnEquipClick(engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<GridItemSkin>() : nullptr;
    if (item != nullptr && item->skinData) EquipSkin(item->skinData->ID);
}

void WareHouseSkin::EquipSkin(const std::string& skinId) {
    auto& helper = Helper();
    // Without an archive nothing is stored, but both events below are still raised.
    if (helper.PlayerArchive != nullptr) helper.PlayerArchive->SetSkinID(skinId);
    helper.OnRoleOpTypeChanged(core::RoleOpType::SkinEquip);
    helper.RaisePlayerInfoChanged();
}

}  // namespace shop
