/*
 * Lists the mercenaries the player owns, filtered by weapon type, and sorts them by power. A
 * button press changes m_CurType, resets the scroll and reloads, while Start does the first load
 * with All. LoadDatas hands the archive's keys to m_List, whose fill function looks up each cell's
 * archive entry and table row. The sort reads both from the cells, so a cell has to be filled
 * before it is compared.
 */
#include "src/shop/WareHouseMerc.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/ScrollView.h"
#include "src/archive/MercDataArchive.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/shop/CategoryButtons.h"
#include "src/shop/GridItemMerc.h"
#include "src/shop/ShopFacade.h"
#include "src/shop/WareHouseWeapon.h"

namespace shop {

LS_REGISTER_COMPONENT(WareHouseMerc, "shop.WareHouseMerc") {
    t.Field("goCategoryBtns", &WareHouseMerc::goCategoryBtns);
    t.Field("goGridContent", &WareHouseMerc::goGridContent);
    t.Field("itemGroup", &WareHouseMerc::itemGroup);
    t.Field("itemTemp", &WareHouseMerc::itemTemp);
    t.Field("goEntryRoot", &WareHouseMerc::goEntryRoot);
}

namespace {

// Gives 0 on equal values, which lets the sort move on to its next key.
int Descending(float a, float b) { return a > b ? -1 : a < b ? 1 : 0; }

const GridItemMerc* Cell(engine::Transform* t) {
    const auto* item = t ? t->GetGameObject()->GetComponent<GridItemMerc>() : nullptr;
    // A cell counts only when it has both records, so the sort can use either one without testing
    // again.
    return item && item->dataArchive && item->configData ? item : nullptr;
}

int StarOf(const archive::MercDataArchive& merc) {
    const auto star = Helper().GetMercStarData(merc.MercID, core::OnMiss::Quiet);
    // A missing star record ranks as 0 stars instead of stopping the sort.
    return star ? star->Star : 0;
}

}  // namespace

void WareHouseMerc::Awake() {
    for (const auto& button : goCategoryBtns)
        if (engine::GameObject* b = button.Get())
            engine::ui::PointerListener::Get(b)->onClick.Add(this, &WareHouseMerc::OnTypeBtnClick);
    if (engine::GameObject* content = goGridContent.Get()) m_ContentStart = content->GetTransform()->GetLocalPosition();
    const auto fill = [](engine::GameObject* item, const std::string& seqId) {
        auto* cell = item->GetComponent<GridItemMerc>();
        if (cell == nullptr) return;
        // The archive is used without a test because LoadDatas, which starts the fill, returns
        // early when there is none.
        cell->dataArchive = Helper().PlayerArchive->GetMercDataArchive(seqId, core::OnMiss::Log);
        // The table row is found through the archive entry, so without an entry it is set to null,
        // and the cell then sorts last.
        cell->configData = cell->dataArchive ? Helper().GetMercData(*cell->dataArchive, core::OnMiss::Quiet) : nullptr;
        // The list is keyed by seqId, but the object is named after its MercID; seqId serves as
        // the name when no entry is found.
        item->SetName(cell->dataArchive ? cell->dataArchive->MercID : seqId);
    };
    m_List.Setup(itemGroup.Get(), itemTemp.Get(), fill, core::RefreshCell(&GridItemMerc::RefreshInWarehouse),
                 core::SortBefore(&OnGridCustomSort));
}

void WareHouseMerc::Start() { LoadDatas(); }

void WareHouseMerc::OnTypeBtnClick(engine::GameObject* button) {
    const data::WeaponTypes type = ClickedWeaponType(goCategoryBtns, button);
    // Pressing the type already shown keeps both the list and its scroll position.
    if (type == m_CurType) return;
    m_CurType = type;
    ResetScrollIfMoved(goGridContent.Get(), m_ContentStart);
    LoadDatas();
}

void WareHouseMerc::LoadDatas() {
    if (!HasAwoken() || Helper().PlayerArchive == nullptr) return;
    m_List.BeginFill();
    for (const auto& [seqId, merc] : Helper().PlayerArchive->MercDatas()) {
        if (!merc) continue;
        const auto base = Helper().GetMercData(*merc, core::OnMiss::Log);
        if (!base) continue;
        // All switches the filter off; otherwise the type in the mercenary's table row has to
        // match exactly.
        if (m_CurType != data::WeaponTypes::All && m_CurType != base->WeaponType) continue;
        m_List.AddItem(seqId);
    }
    m_List.EndFill();
}

int WareHouseMerc::OnGridCustomSort(engine::Transform* a, engine::Transform* b) {
    const GridItemMerc* ca = Cell(a);
    const GridItemMerc* cb = Cell(b);
    if (ca == nullptr || cb == nullptr) return ca != nullptr ? -1 : cb != nullptr ? 1 : 0;
    const auto& ba = *ca->configData;
    const auto& bb = *cb->configData;
    // Power at level 1 decides before power at the current level. With 50 against 40 at level 1, a
    // goes first even if b has been raised to 90 and a stands at 60.
    if (const int r = Descending(static_cast<float>(ba.GetP0Power(1)), static_cast<float>(bb.GetP0Power(1)))) return r;
    if (const int r = Descending(static_cast<float>(ba.GetP0Power(ca->dataArchive->Level)),
                                 static_cast<float>(bb.GetP0Power(cb->dataArchive->Level))))
        return r;
    // Stars are compared last, when both powers are equal; if they match too, the result is a tie.
    return Descending(static_cast<float>(StarOf(*ca->dataArchive)), static_cast<float>(StarOf(*cb->dataArchive)));
}

}  // namespace shop
