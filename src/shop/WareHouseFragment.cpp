/*
 * Shows the weapon fragments in the player's archive and works out whether one can be exchanged.
 * LoadFragments picks the props that are fragments of damage weapons and hands their IDs to
 * m_List, which binds each cell and sorts with OnGridCustomSort. IsExchangeEnable walks the same
 * props on its own, so it needs neither the page nor its list. Both read the archive afresh on
 * each call.
 */
#include "src/shop/WareHouseFragment.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/WeaponData.h"
#include "src/data/WeaponFragmentData.h"
#include "src/data/WeaponStarData.h"
#include "src/shop/FragmentExhangeDailog.h"
#include "src/shop/FragmentGridItem.h"
#include "src/shop/ShopFacade.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseFragment, "shop.WareHouseFragment") {
    t.Field("fragmentGroup", &WareHouseFragment::fragmentGroup);
    t.Field("fragmentTemp", &WareHouseFragment::fragmentTemp);
    t.Field("goEntryRoot", &WareHouseFragment::goEntryRoot);
    t.Field("fragmentDailog", &WareHouseFragment::fragmentDailog);
}

namespace {

// A negative result puts a first, so the larger number leads; equal numbers give 0 and let the
// next key decide.
int Descending(int a, int b) { return a > b ? -1 : a < b ? 1 : 0; }

const data::WeaponFragmentData* Fragment(engine::Transform* t) {
    const auto* item = t ? t->GetGameObject()->GetComponent<FragmentGridItem>() : nullptr;
    return item ? item->fragmentData.get() : nullptr;
}

int FlooredPower(const data::WeaponFragmentData& fragment) {
    const auto star = Helper().GetWeaponStarData(fragment.WeaponID, core::OnMiss::Quiet);
    // A missing star or base record counts as power 0 here, without a log entry.
    return star && star->WeaponBaseData ? static_cast<int>(std::floor(star->WeaponBaseData->P0Power)) : 0;
}

}  // namespace

void WareHouseFragment::Awake() {
    const auto fill = [](engine::GameObject* item, const std::string& id) {
        if (auto* cell = item->GetComponent<FragmentGridItem>())
            cell->fragmentData = Helper().GetWeaponFragmentDataById(id, core::OnMiss::Quiet);
        item->SetName(id);
    };
    m_List.Setup(fragmentGroup.Get(), fragmentTemp.Get(), fill, core::RefreshCell(&FragmentGridItem::Refresh),
                 core::SortBefore(&OnGridCustomSort));
}

void WareHouseFragment::Start() { LoadFragments(); }

void WareHouseFragment::LoadFragments() {
    if (!HasAwoken() || Helper().PlayerArchive == nullptr) return;
    m_List.BeginFill();
    for (const auto& [id, row] : Helper().PlayerArchive->PropDatas()) {
        if (!row || !row->ShowInWarehouse) continue;
        // A prop that is not a fragment is normal here, so this lookup stays quiet. A fragment
        // without its star record is a data error, so the next one logs.
        const auto fragment = Helper().GetWeaponFragmentDataById(id, core::OnMiss::Quiet);
        if (!fragment) continue;
        const auto star = Helper().GetWeaponStarData(fragment->WeaponID, core::OnMiss::Log);
        if (!star) continue;
        if (!star->WeaponBaseData) {
            engine::Log::Error("仓库的碎片武器缺少基础数据！" + fragment->WeaponID);
            continue;
        }
        if (star->WeaponBaseData->IsDamageWeapon()) m_List.AddItem(id);
    }
    m_List.EndFill();
}

// Adds and removes no entries. When the set of fragments to show has changed, LoadFragments is
// needed.
void WareHouseFragment::RefreshFragments() {
    if (HasAwoken()) m_List.ForEachActiveItem();
}

bool WareHouseFragment::IsExchangeEnable() {
    if (Helper().PlayerArchive == nullptr) return false;
    for (const auto& [id, row] : Helper().PlayerArchive->PropDatas()) {
        if (!row || !row->ShowInWarehouse) continue;
        const auto fragment = Helper().GetWeaponFragmentDataById(id, core::OnMiss::Quiet);
        // Owning exactly the needed number is enough: with an Amount of 10, 10 owned pass and 9 do
        // not.
        if (!fragment || row->Amount < fragment->Amount) continue;
        if (Helper().GetWeaponStarData(fragment->WeaponID, core::OnMiss::Quiet)) return true;
    }
    return false;
}

int WareHouseFragment::OnGridCustomSort(engine::Transform* a, engine::Transform* b) {
    const data::WeaponFragmentData* fa = Fragment(a);
    const data::WeaponFragmentData* fb = Fragment(b);
    // A cell without fragment data goes after one that has it, and two such cells tie. Below this
    // line both pointers are valid.
    if (fa == nullptr || fb == nullptr) return fa != nullptr ? -1 : fb != nullptr ? 1 : 0;
    // Needs an archive. LoadFragments returns before filling when there is none.
    auto& archive = *Helper().PlayerArchive;
    // Power matters only when the amounts are equal. With 5 owned of each and powers of 30.8 and
    // 31.2, the comparison is 30 against 31, so b goes first.
    if (const int r = Descending(archive.Add2SavePropData(fa->ID), archive.Add2SavePropData(fb->ID))) return r;
    return Descending(FlooredPower(*fa), FlooredPower(*fb));
}

}  // namespace shop
