/*
 * Lists the player's damage weapons of the chosen type and passes each cell's button presses on to
 * the dialogs that act on them. A type button changes the filter and reloads; the load walks the
 * archive, drops what may not be listed and hands the sequence ids to the list, which fills and
 * sorts the cells. Presses come back with the cell's object, from which the weapon record is read.
 * Equipping goes to the hand dialog, while selling and enhancing go through the controller found
 * in Awake.
 */
#include "src/shop/WareHouseWeapon.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ScrollView.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/WeaponDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/EntryUIController.h"
#include "src/shop/CategoryButtons.h"
#include "src/shop/PanelGunStatus.h"
#include "src/shop/WeaponEquipHandDialog.h"
#include "src/shop/WeaponGridItem.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseWeapon, "shop.WareHouseWeapon") {
    t.Field("handDialog", &WareHouseWeapon::handDialog);
    t.Field("goCategoryBtns", &WareHouseWeapon::goCategoryBtns);
    t.Field("goWeaponContent", &WareHouseWeapon::goWeaponContent);
    t.Field("gunGroup", &WareHouseWeapon::gunGroup);
    t.Field("gunTemp", &WareHouseWeapon::gunTemp);
    t.Field("goEntryRoot", &WareHouseWeapon::goEntryRoot);
}

namespace {

// Gives -1 for the larger first value, so 120 against 100 yields -1 and 100 against 120 yields 1.
int Descending(float a, float b) { return a > b ? -1 : a < b ? 1 : 0; }

// Returns the cell only when every record the sort reads is present, so OnGridCustomSort can
// dereference them without further checks.
const WeaponGridItem* Cell(engine::Transform* t) {
    const auto* item = t ? t->GetGameObject()->GetComponent<WeaponGridItem>() : nullptr;
    if (item == nullptr || !item->dataArchive || !item->weaponStarData || !item->weaponStarData->WeaponBaseData)
        return nullptr;
    return item;
}

}  // namespace

data::WeaponTypes WareHouseWeapon::TypeOfButton(int position) { return WeaponTypeAt(position); }

void WareHouseWeapon::Awake() {
    // The controller is looked up once here; if it is absent, the sell and enhance buttons log an
    // error when pressed.
    if (engine::GameObject* root = goEntryRoot.Get()) m_Controller = root->GetComponent<frontend::EntryUIController>();
    for (const auto& button : goCategoryBtns)
        if (engine::GameObject* b = button.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(this, &WareHouseWeapon::OnTypeBtnClick);
    // The position is taken before the first load, so it is the place to which a change of type
    // brings the content back.
    if (engine::GameObject* content = goWeaponContent.Get()) m_ContentStart = content->GetTransform()->GetLocalPosition();
    m_List.Setup(gunGroup.Get(), gunTemp.Get(),
                 [this](engine::GameObject* item, const std::string& id) { FillItem(item, id); },
                 core::RefreshCell(&WeaponGridItem::RefreshInWarehouse), core::SortBefore(&OnGridCustomSort));
}

void WareHouseWeapon::Start() { LoadWeapons(); }

void WareHouseWeapon::OnTypeBtnClick(engine::GameObject* button) {
    const data::WeaponTypes type = ClickedWeaponType(goCategoryBtns, button);
    if (type == m_CurType) return;
    // The type has to be stored before LoadWeapons runs, because the filter there reads m_CurType.
    m_CurType = type;
    ResetScrollIfMoved(goWeaponContent.Get(), m_ContentStart);
    LoadWeapons();
}

void WareHouseWeapon::LoadWeapons() {
    if (!HasAwoken()) return;
    auto& helper = core::GameHelper::Instance();
    if (helper.PlayerArchive == nullptr) return;
    // This comes before the walk so that the loop and the cells see the records as they are after
    // the release.
    helper.PlayerArchive->ReleaseUnheldMercWeapons();
    m_List.BeginFill();
    for (const auto& [seqId, weapon] : helper.PlayerArchive->WeaponDatas()) {
        if (!weapon || weapon->IsHdieWeapon) continue;
        const auto star = helper.GetWeaponStarData(weapon->WeaponID, core::OnMiss::Log);
        if (!star) continue;
        const auto& base = star->WeaponBaseData;
        if (!base) {
            // A missing star record is logged by the lookup above, but a missing base record has
            // to be reported here. Both checks precede the type filter, so a broken record is
            // reported whichever type is selected.
            engine::Log::Error("仓库的武器缺少基础数据！" + weapon->WeaponID);
            continue;
        }
        // With Rifle selected, a Snipe weapon is skipped here; with All selected, the first test
        // fails and every type goes on to the damage check.
        if (m_CurType != data::WeaponTypes::All && m_CurType != base->WeaponType) continue;
        if (base->IsDamageWeapon()) m_List.AddItem(seqId);
    }
    m_List.EndFill();
}

void WareHouseWeapon::RefreshWeapons() {
    if (HasAwoken()) m_List.ForEachActiveItem();
}

int WareHouseWeapon::OnGridCustomSort(engine::Transform* a, engine::Transform* b) {
    const WeaponGridItem* ca = Cell(a);
    const WeaponGridItem* cb = Cell(b);
    // An incomplete cell goes after a complete one, and two incomplete cells tie, so the
    // comparison stays consistent in both directions.
    if (ca == nullptr || cb == nullptr) return ca != nullptr ? -1 : cb != nullptr ? 1 : 0;
    const data::WeaponData& ba = *ca->weaponStarData->WeaponBaseData;
    const data::WeaponData& bb = *cb->weaponStarData->WeaponBaseData;
    // A later key counts only when the earlier ones tie. Two weapons with base power 100 are
    // compared by power at their own levels, and if that is equal too, by star: 5 goes before 4.
    if (const int r = Descending(ba.P0Power, bb.P0Power)) return r;
    if (const int r = Descending(ba.GetP0Power(ca->dataArchive->Level), bb.GetP0Power(cb->dataArchive->Level))) return r;
    return Descending(static_cast<float>(ca->weaponStarData->Star), static_cast<float>(cb->weaponStarData->Star));
}

void WareHouseWeapon::FillItem(engine::GameObject* item, const std::string& seqId) {
    auto* cell = item->GetComponent<WeaponGridItem>();
    if (cell == nullptr) return;
    auto& helper = core::GameHelper::Instance();
    cell->dataArchive = helper.PlayerArchive->GetWeaponDataArchiveById(seqId);
    // The lookup is quiet because LoadWeapons has already logged a missing star record for this
    // weapon.
    cell->weaponStarData = cell->dataArchive ? helper.GetWeaponStarData(cell->dataArchive->WeaponID, core::OnMiss::Quiet)
                                             : nullptr;
    // The three callbacks live in the cell, so they share a handle to the page and do nothing once
    // it no longer resolves.
    const engine::Handle<WareHouseWeapon> self(this);
    cell->OnEquipBtnClick = [self](engine::GameObject* sender) {
        if (WareHouseWeapon* s = self.Get()) s->OnEquipClick(sender);
    };
    cell->OnSellBtnClick = [self](engine::GameObject* sender) {
        if (WareHouseWeapon* s = self.Get()) s->OnSellClick(sender);
    };
    cell->OnEnhanceBtnClick = [self](engine::GameObject* sender) {
        if (WareHouseWeapon* s = self.Get()) s->OnEnhanceClick(sender);
    };
    // The object is named after the WeaponID, not the sequence id, so two owned copies of one
    // weapon give cells with the same name. Use dataArchive to tell them apart.
    item->SetName(cell->dataArchive ? cell->dataArchive->WeaponID : seqId);
}

namespace {
// The returned pointer is borrowed from the cell's shared record; use it at once and don't store
// it.
const archive::WeaponDataArchive* Record(engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<WeaponGridItem>() : nullptr;
    return item ? item->dataArchive.get() : nullptr;
}
}  // namespace

void WareHouseWeapon::OnEquipClick(engine::GameObject* cell) {
    if (const archive::WeaponDataArchive* weapon = Record(cell)) EquipWeapon(weapon->SeqID);
}

void WareHouseWeapon::OnSellClick(engine::GameObject* cell) {
    const archive::WeaponDataArchive* weapon = Record(cell);
    if (weapon == nullptr) return;
    if (frontend::EntryUIController* c = m_Controller.Get())
        c->ShowSellWeaponDialog(weapon->SeqID);
    else
        engine::Log::Error("Missing EntryUIController error!");
}

void WareHouseWeapon::OnEnhanceClick(engine::GameObject* cell) {
    const archive::WeaponDataArchive* weapon = Record(cell);
    frontend::EntryUIController* c = m_Controller.Get();
    PanelGunStatus* status = c ? c->panelGunStatus.Get() : nullptr;
    // A cell without a record is ignored silently, while a missing controller or panel is logged
    // below.
    if (weapon == nullptr) return;
    if (status == nullptr) {
        engine::Log::Error("Missing panelGunStatus error!");
        return;
    }
    status->ShowWeaponEnhance(weapon);
}

void WareHouseWeapon::EquipWeapon(const std::string& weaponId) {
    WeaponEquipHandDialog* dialog = handDialog.Get();
    if (dialog == nullptr) {
        engine::Log::Error("Missing handDialog error!");
        return;
    }
    // The id is set before the dialog is shown because its hand buttons read WeaponId when
    // pressed.
    dialog->WeaponId = weaponId;
    dialog->EnterShow();
}

}  // namespace shop
