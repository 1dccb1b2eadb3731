/*
 * Lists mercenaries for sale, strongest first. LoadDatas walks the mercenary table and passes each
 * usable star id to m_List, which gets its callbacks for filling, redrawing and ordering cells in
 * Awake. Each filled cell carries its base record in configData, and the sort, the detail dialog
 * and the purchase all read it from there.
 */
#include "src/shop/ShopMerc.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/data/MercData.h"
#include "src/data/MercStarData.h"
#include "src/frontend/EntryUIController.h"
#include "src/frontend/MenuHeldDialogs.h"
#include "src/shop/GridItemMerc.h"
#include "src/shop/PanelShop.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopMerc, "shop.ShopMerc") {
    t.Field("mercDetail", &ShopMerc::mercDetail);
    t.Field("goItemGroup", &ShopMerc::goItemGroup);
    t.Field("goItemTemp", &ShopMerc::goItemTemp);
}

namespace {

core::GameHelper& Helper() { return core::GameHelper::Instance(); }

// The floored level-1 power of a cell's mercenary; -1 for a cell without one.
int FlooredPower(engine::Transform* cell) {
    const auto* item = cell ? cell->GetGameObject()->GetComponent<GridItemMerc>() : nullptr;
    // The -1 places a cell without a record behind those whose power is 0 or more.
    if (item == nullptr || !item->configData) return -1;
    return static_cast<int>(std::floor(item->configData->GetP0Power(1)));
}

}  // namespace

void ShopMerc::Awake() {
    ShopCategoryBase::Awake();
    // This must precede the first fill, because it hands the list its container, cell template and
    // callbacks.
    m_List.Setup(goItemGroup.Get(), goItemTemp.Get(),
                 [this](engine::GameObject* item, const std::string& id) { FillItem(item, id); },
                 core::RefreshCell(&GridItemMerc::RefreshInShop), core::SortBefore(&OnGridCustomSort));
}

void ShopMerc::Start() { LoadDatas(); }

void ShopMerc::EnterShow() {
    ShopCategoryBase::EnterShow();
    LoadDatas();
}

void ShopMerc::LoadDatas() {
    // An EnterShow ahead of Awake would reach a list that is not set up yet; Start loads it later.
    if (!HasAwoken()) return;
    m_List.BeginFill();
    for (const auto& [id, row] : Helper().MercDic) {
        // The id sold is the row's ShopSellID, not the table key. Rows are checked here so that
        // FillItem is given only ids that have both records.
        const auto star = Helper().GetMercStarData(row->ShopSellID, core::OnMiss::Log);
        if (!star) continue;
        if (!star->MercBaseData) {
            engine::Log::Error("佣兵商店的佣兵缺少基础数据！" + row->ShopSellID);
            continue;
        }
        m_List.AddItem(row->ShopSellID);
    }
    m_List.EndFill();
}

int ShopMerc::OnGridCustomSort(engine::Transform* a, engine::Transform* b) {
    const int pa = FlooredPower(a);
    const int pb = FlooredPower(b);
    if (pa > pb) return -1;
    if (pa < pb) return 1;
    return 0;
}

void ShopMerc::FillItem(engine::GameObject* item, const std::string& starId) {
    auto* cell = item->GetComponent<GridItemMerc>();
    const auto star = Helper().GetMercStarData(starId, core::OnMiss::Log);
    if (cell == nullptr || !star) return;
    // A shop cell stands for a record and not for an owned mercenary, so it carries configData
    // alone.
    cell->dataArchive = nullptr;
    cell->configData = star->MercBaseData;
    // The handlers resolve this handle at each press, so a press does nothing once the category is
    // gone.
    const engine::Handle<ShopMerc> self(this);
    cell->OnDetailBtnClick = [self](engine::GameObject* sender) {
        if (ShopMerc* s = self.Get()) s->OnDetailBtnClick(sender);
    };
    cell->OnBuyBtnClick = [self](engine::GameObject* sender) {
        if (ShopMerc* s = self.Get()) s->OnBuyBtnClick(sender);
    };
    item->SetName(star->MercID);
}

void ShopMerc::OnDetailBtnClick(engine::GameObject* cell) {
    engine::Log::Info("佣兵详情！");
    const auto* item = cell ? cell->GetComponent<GridItemMerc>() : nullptr;
    if (item != nullptr) frontend::ShowMercDetail(mercDetail, item->configData);
}

void ShopMerc::OnBuyBtnClick(engine::GameObject* cell) {
    engine::Log::Info("购买佣兵！");
    const auto* item = cell ? cell->GetComponent<GridItemMerc>() : nullptr;
    // BuyMerc is given the dereferenced record, so a cell without one has to leave here.
    if (item == nullptr || !item->configData) return;
    frontend::EntryUIController* controller = EntryController.Get();
    PanelShop* panel = controller ? controller->panelShop.Get() : nullptr;
    if (panel == nullptr) {
        engine::Log::Error("Missing panelShop error!");
        return;
    }
    panel->BuyMerc(*item->configData);
}

}  // namespace shop
