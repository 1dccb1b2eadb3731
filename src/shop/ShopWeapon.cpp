/*
 * Lists the weapons on sale, filtered by the type in m_CurType, and passes purchases to the shop
 * panel. A type arrives by a button press or by a request kept in m_SpecialType, and both end in
 * EnterToggle, which sets the type, resets the scroll and reloads. LoadWeapons filters the shop
 * table, lets m_List build and sort the cells, and then selects the matching button. Awake must
 * run first, since it connects the buttons and sets up the list.
 */
#include "src/shop/ShopWeapon.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "src/core/GameHelper.h"
#include "src/data/ShopWeaponData.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/EntryUIController.h"
#include "src/shop/CategoryButtons.h"
#include "src/shop/PanelShop.h"
#include "src/shop/ShopFacade.h"
#include "src/shop/WeaponGridItem.h"
#include "src/shop/WeaponShopDialog.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopWeapon, "shop.ShopWeapon") {
    t.Field("goWeaponCategoryBtns", &ShopWeapon::goWeaponCategoryBtns);
    t.Field("goWeaponGroup", &ShopWeapon::goWeaponGroup);
    t.Field("goWeaponTemp", &ShopWeapon::goWeaponTemp);
    t.Field("goWeaponContent", &ShopWeapon::goWeaponContent);
    t.Field("goWeaponDetail", &ShopWeapon::goWeaponDetail);
}

namespace {

// The floored base power of a cell's weapon; -1 for a cell without one.
int FlooredPower(engine::Transform* cell) {
    const auto* item = cell ? cell->GetGameObject()->GetComponent<WeaponGridItem>() : nullptr;
    // The value -1 puts a cell without weapon data behind any weapon whose power is 0 or more.
    if (item == nullptr || !item->weaponStarData || !item->weaponStarData->WeaponBaseData) return -1;
    return static_cast<int>(std::floor(item->weaponStarData->WeaponBaseData->P0Power));
}

}  // namespace

data::WeaponTypes ShopWeapon::TypeOfButton(int position) { return WeaponTypeAt(position); }

// All shares position 0 with the types that have no button, so a position cannot always be turned
// back into the type it came from.
int ShopWeapon::ButtonOfType(data::WeaponTypes type) {
    using T = data::WeaponTypes;
    switch (type) {
        case T::Rifle: return 1;
        case T::Snipe: return 2;
        case T::Scatter: return 3;
        case T::Gatling: return 4;
        default: return 0;
    }
}

void ShopWeapon::Awake() {
    ShopCategoryBase::Awake();
    for (const auto& button : goWeaponCategoryBtns)
        if (engine::GameObject* b = button.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(this, &ShopWeapon::OnTypeBtnClick);
    if (engine::GameObject* content = goWeaponContent.Get()) m_ContentStart = content->GetTransform()->GetLocalPosition();
    m_List.Setup(goWeaponGroup.Get(), goWeaponTemp.Get(),
                 [this](engine::GameObject* item, const std::string& id) { FillItem(item, id); },
                 core::RefreshCell(&WeaponGridItem::RefreshInShop), core::SortBefore(&OnWeaponCustomSort));
}

// Uses the type current at that moment, which is All unless EnterToggle has already chosen
// another.
void ShopWeapon::Start() { LoadWeapons(); }

void ShopWeapon::EnterShow() {
    ShopCategoryBase::EnterShow();
    // Identity stands for no request. A plain showing therefore returns to All, even if another
    // type was selected when the page was last open.
    if (m_SpecialType == data::WeaponTypes::Identity) {
        EnterToggle(data::WeaponTypes::All);
        return;
    }
    const data::WeaponTypes requested = m_SpecialType;
    // Cleared before the type is entered, so a request holds for one showing and the next one
    // starts at All again.
    m_SpecialType = data::WeaponTypes::Identity;
    EnterToggle(requested);
}

void ShopWeapon::EnterToggle(data::WeaponTypes type) {
    // Must be set before LoadWeapons, which reads it both for the filter and for the button to
    // select.
    m_CurType = type;
    ResetScrollIfMoved(goWeaponContent.Get(), m_ContentStart);
    LoadWeapons();
}

void ShopWeapon::OnTypeBtnClick(engine::GameObject* button) {
    const data::WeaponTypes type = ClickedWeaponType(goWeaponCategoryBtns, button);
    // Compares types, not buttons. After a request for Knife the All button is selected while
    // m_CurType is Knife, so pressing All still counts as a change and reloads.
    if (type == m_CurType) return;
    EnterToggle(type);
}

void ShopWeapon::LoadWeapons() {
    if (!HasAwoken()) return;
    m_List.BeginFill();
    for (const auto& [id, row] : Helper().ShopWeaponDataDic) {
        const auto star = Helper().GetWeaponStarData(row->WeaponID, core::OnMiss::Log);
        if (!star) continue;
        const auto& base = star->WeaponBaseData;
        // A star record can exist without its base record, and the filter below reads the base, so
        // such a row has to be left out first.
        if (!base) {
            engine::Log::Error("武器商店的武器缺少基础数据！" + row->WeaponID);
            continue;
        }
        if (m_CurType != data::WeaponTypes::All && m_CurType != base->WeaponType) continue;
        if (base->IsDamageWeapon() && row->IsOnSale()) m_List.AddItem(row->WeaponID);
    }
    m_List.EndFill();
    // Done on every load, so a type set by request also moves the button selection, not just one
    // set by a press.
    SelectButton(m_CurType);
    engine::Log::Info(engine::Format("显示武器分类{0}", m_CurType));
}

void ShopWeapon::SelectButton(data::WeaponTypes type) {
    const int position = ButtonOfType(type);
    const int count = static_cast<int>(goWeaponCategoryBtns.size());
    // Guards the index below. With 4 buttons the valid positions are 0 to 3, so Gatling at
    // position 4 gives a warning and leaves the selection as it was; the list is already filled by
    // then.
    if (position >= count) {
        engine::Log::Warning("武器分类按钮设定不足错误！" + std::to_string(position) + "/" + std::to_string(count));
        return;
    }
    if (engine::GameObject* b = goWeaponCategoryBtns[static_cast<std::size_t>(position)].Get())
        if (auto* toggle = b->GetComponent<engine::ui::Toggle>()) toggle->Set(true);
}

// Compares whole numbers: 30.9 and 30.2 both count as 30 and tie, while 31.0 goes before 30.9.
int ShopWeapon::OnWeaponCustomSort(engine::Transform* a, engine::Transform* b) {
    const int pa = FlooredPower(a);
    const int pb = FlooredPower(b);
    if (pa > pb) return -1;
    if (pa < pb) return 1;
    return 0;
}

void ShopWeapon::FillItem(engine::GameObject* item, const std::string& weaponId) {
    auto* cell = item->GetComponent<WeaponGridItem>();
    if (cell == nullptr) return;
    cell->weaponStarData = Helper().GetWeaponStarData(weaponId, core::OnMiss::Log);
    // Both callbacks share this handle and test it at each click, so neither relies on the
    // category still being there.
    const engine::Handle<ShopWeapon> self(this);
    cell->OnBuyBtnClick = [self](engine::GameObject* sender) {
        if (ShopWeapon* s = self.Get()) s->OnBuyBtnClick(sender);
    };
    cell->OnDetailBtnClick = [self](engine::GameObject* sender) {
        if (ShopWeapon* s = self.Get()) s->OnDetailBtnClick(sender);
    };
    item->SetName(weaponId);
}

void ShopWeapon::OnBuyBtnClick(engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<WeaponGridItem>() : nullptr;
    if (item == nullptr || !item->weaponStarData) return;
    const std::string& weaponId = item->weaponStarData->WeaponID;
    // The cell holds the star record and not the price, so the shop row is looked up again by
    // weapon ID when the button is pressed.
    const auto row = Helper().GetShopWeaponData(weaponId, core::OnMiss::Log);
    if (!row) return;
    PanelShop* panel = ShopPanel();
    if (panel == nullptr) return;
    panel->BuyGoods(row->PriceType, row->Price, EquipConfirmDialog::EquipItemType::EquipWeapon, weaponId, 1);
}

void ShopWeapon::OnDetailBtnClick(engine::GameObject* cell) { WeaponShopDialog::ShowForCell(goWeaponDetail.Get(), cell); }

}  // namespace shop
