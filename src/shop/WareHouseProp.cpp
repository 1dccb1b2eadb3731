/*
 * Fills two grids from the player's prop records, one with item props and one with part props.
 * Both pages pass their own list to the same file-local helpers: Setup, run from Awake, wires how
 * a cell is filled, redrawn and ordered, and Load then adds the ids that pass the page's test. The
 * HasAwoken checks keep a load or refresh from reaching a list that was not set up yet. A refresh
 * only walks the cells already active, so a changed set of props needs a load.
 */
#include "src/shop/WareHouseProp.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/PropDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/PropData.h"
#include "src/shop/PropGridItem.h"
#include "src/shop/ShopFacade.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseProp, "shop.WareHouseProp") {
    t.Field("propGroup", &WareHouseProp::propGroup);
    t.Field("propTemp", &WareHouseProp::propTemp);
    t.Field("goEntryRoot", &WareHouseProp::goEntryRoot);
}

LS_REGISTER_COMPONENT(WareHousePart, "shop.WareHousePart") {
    t.Field("partGroup", &WareHousePart::partGroup);
    t.Field("partTemp", &WareHousePart::partTemp);
    t.Field("goEntryRoot", &WareHousePart::goEntryRoot);
}

namespace {

// Compares ids as text, not as numbers, so "10" comes before "9". A cell without a record counts
// as an empty id and therefore sorts ahead of every cell with one.
int CompareIds(engine::Transform* a, engine::Transform* b) {
    const auto* ca = a ? a->GetGameObject()->GetComponent<PropGridItem>() : nullptr;
    const auto* cb = b ? b->GetGameObject()->GetComponent<PropGridItem>() : nullptr;
    const std::string ia = ca && ca->propData ? ca->propData->ID : std::string();
    const std::string ib = cb && cb->propData ? cb->propData->ID : std::string();
    return ia.compare(ib);
}

void Setup(core::GridItemList& list, engine::GameObject* grid, engine::GameObject* cellTemplate) {
    // The lambda captures nothing, so both pages can share it and the list keeps no pointer to a
    // page through it.
    const auto fill = [](engine::GameObject* item, const std::string& id) {
        if (auto* cell = item->GetComponent<PropGridItem>()) cell->propData = Helper().GetPropDataById(id, core::OnMiss::Quiet);
        item->SetName(id);
    };
    list.Setup(grid, cellTemplate, fill, core::RefreshCell(&PropGridItem::Refresh), core::SortBefore(&CompareIds));
}

// Lists the flagged props whose record passes `kind`; a prop without record is skipped.
template <class Kind>
void Load(core::GridItemList& list, Kind kind) {
    // Leaving before BeginFill keeps the present cells as they are when there is no archive.
    if (Helper().PlayerArchive == nullptr) return;
    list.BeginFill();
    for (const auto& [id, row] : Helper().PlayerArchive->PropDatas()) {
        if (!row || !row->ShowInWarehouse) continue;
        // The record is looked up first because the kind is a property of the record, not of the
        // archive row.
        const auto prop = Helper().GetPropDataById(id, core::OnMiss::Quiet);
        if (prop && kind(*prop)) list.AddItem(id);
    }
    list.EndFill();
}

}  // namespace

void WareHouseProp::Awake() { Setup(m_List, propGroup.Get(), propTemp.Get()); }
void WareHouseProp::Start() { LoadProps(); }
void WareHouseProp::LoadProps() {
    if (HasAwoken()) Load(m_List, [](const data::PropData& p) { return p.IsItemProp(); });
}
void WareHouseProp::RefreshProps() {
    if (HasAwoken()) m_List.ForEachActiveItem();
}
int WareHouseProp::OnGridCustomSort(engine::Transform* a, engine::Transform* b) { return CompareIds(a, b); }

void WareHousePart::Awake() { Setup(m_List, partGroup.Get(), partTemp.Get()); }
void WareHousePart::Start() { LoadParts(); }
void WareHousePart::LoadParts() {
    if (HasAwoken()) Load(m_List, [](const data::PropData& p) { return p.IsPartProp(); });
}
void WareHousePart::RefreshParts() {
    if (HasAwoken()) m_List.ForEachActiveItem();
}
int WareHousePart::OnGridCustomSort(engine::Transform* a, engine::Transform* b) { return CompareIds(a, b); }

}  // namespace shop
