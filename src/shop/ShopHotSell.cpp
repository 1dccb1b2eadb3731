/*
 * Runs a rotating discount offer. Tick, called by a timer and from LoadDatas, asks CheckCountDown
 * whether the period is over, moves the role's count and start time on if so, and writes the
 * countdown label. FillOffer puts the current row's weapon into the cell and connects its buttons;
 * a buy then goes through the shop panel. Count and start time live in the role archive, so
 * without a loaded role the buttons hide and the countdown stays at 0.
 */
#include "src/shop/ShopHotSell.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "src/archive/PlayerArchive.h"
#include "src/archive/RoleDataArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/PlayerRecords.h"
#include "src/core/Utility1.h"
#include "src/data/HotSellData.h"
#include "src/data/ShopWeaponData.h"
#include "src/data/WeaponStarData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/CloudParamUtil.h"
#include "src/shop/PanelShop.h"
#include "src/shop/ShopFacade.h"
#include "src/shop/WeaponGridItem.h"
#include "src/shop/WeaponShopDialog.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopHotSell, "shop.ShopHotSell") {
    t.Field("weaponItem", &ShopHotSell::weaponItem);
    t.Field("coolDownLabel", &ShopHotSell::coolDownLabel);
    t.Field("goWeaponDetail", &ShopHotSell::goWeaponDetail);
    t.Field("labelBuy", &ShopHotSell::labelBuy);
    t.Field("tickInterval", &ShopHotSell::tickInterval);
    t.Field("hotSellPeriod", &ShopHotSell::hotSellPeriod);
}

void ShopHotSell::Awake() {
    ShopCategoryBase::Awake();
    // The timer takes tickInterval once, here, so a later change to that field does not alter the
    // running timer.
    CallRepeating(0.001f, static_cast<float>(tickInterval), [this]() { Tick(); });
}

void ShopHotSell::Start() { LoadDatas(); }

void ShopHotSell::EnterShow() {
    ShopCategoryBase::EnterShow();
    LoadDatas();
}

void ShopHotSell::LoadDatas() {
    // Tick comes first so that an ended offer has moved on before FillOffer draws the row.
    Tick();
    FillOffer();
    RefreshBuyText();
}

// Although const, this writes HotSellReadyTime in the role when the stored start is unusable. With
// a period of 43200 and a start of 1000, a clock of 1600 leaves 42600 seconds; from 44200 on it
// returns true with 0 left.
bool ShopHotSell::CheckCountDown(long long& secondsLeft) const {
    secondsLeft = 0;
    archive::RoleDataArchive* role = core::LoadedRole();
    if (role == nullptr) return false;
    const long long now = core::GameHelper::XXTime();
    // A start of 5000 with the clock at 4000 becomes 4000, so elapsed cannot be negative and the
    // wait cannot exceed one period.
    if (role->HotSellReadyTime <= 0 || role->HotSellReadyTime > now) role->HotSellReadyTime = now;
    const long long elapsed = now - role->HotSellReadyTime;
    const long long left = hotSellPeriod - elapsed;
    secondsLeft = left > 0 ? left : 0;
    return elapsed >= hotSellPeriod;
}

void ShopHotSell::Tick() {
    long long secondsLeft = 0;
    if (CheckCountDown(secondsLeft)) {
        engine::Log::Info("倒计时结束，更换武器！");
        // No null check is needed, since CheckCountDown returns true only with a loaded role.
        archive::RoleDataArchive* role = core::LoadedRole();
        role->HotSellCount += 1;
        // The new period starts now and not at the old one's end, so an absence of 100000 seconds
        // still counts as one step.
        role->HotSellReadyTime = core::GameHelper::XXTime();
        // CheckCountDown left 0 here; the label is to open with the full period.
        secondsLeft = hotSellPeriod;
        FillOffer();
    }
    if (engine::ui::Label* l = coolDownLabel.Get())
        l->text = engine::Format(core::LocalizationUtility::GetValue4("TIP_DISCOUNT"),
                                 core::Utility1::Time2Str(secondsLeft));
}

void ShopHotSell::SetOfferButtons(bool shown) {
    WeaponGridItem* cell = weaponItem.Get();
    if (cell == nullptr) return;
    if (engine::GameObject* b = cell->buyBtn.Get()) b->SetActive(shown);
    if (engine::GameObject* b = cell->detailBtn.Get()) b->SetActive(shown);
}

void ShopHotSell::FillOffer() {
    WeaponGridItem* cell = weaponItem.Get();
    const auto hot = core::LoadedRole() ? Helper().GetCurrentHotSellData() : nullptr;
    if (!hot) {
        SetOfferButtons(false);
        return;
    }
    const auto star = Helper().GetWeaponStarData(hot->PropID, core::OnMiss::Log);
    if (!star || !star->WeaponBaseData || !Helper().GetShopWeaponData(hot->PropID, core::OnMiss::Log)) {
        engine::Log::Error("限时特惠武器缺少武器数据！" + hot->PropID);
        SetOfferButtons(false);
        return;
    }
    SetOfferButtons(true);
    if (cell == nullptr) return;
    cell->weaponStarData = star;
    // The handlers hold a handle instead of this, so each press looks the category up again and
    // does nothing if it is gone. Assigning replaces the earlier handler, so refilling does not
    // stack up calls.
    const engine::Handle<ShopHotSell> self(this);
    cell->OnBuyBtnClick = [self](engine::GameObject* sender) {
        if (ShopHotSell* s = self.Get()) s->OnBuyBtnClick(sender);
    };
    cell->OnDetailBtnClick = [self](engine::GameObject* sender) {
        if (ShopHotSell* s = self.Get()) s->OnDetailBtnClick(sender);
    };
    cell->RefreshInHotSell(hot->Discount);
}

void ShopHotSell::RefreshBuyText() {
    if (engine::ui::Label* l = labelBuy.Get())
        l->text = platform::CloudParamUtil::GetInstance().GetCurTriggerData().GetHotSellBuyButtonText();
}

void ShopHotSell::OnBuyBtnClick(engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<WeaponGridItem>() : nullptr;
    if (item == nullptr || !item->weaponStarData) return;
    const auto hot = Helper().GetCurrentHotSellData();
    if (!hot) return;
    const std::string& weaponId = item->weaponStarData->WeaponID;
    const auto row = Helper().GetShopWeaponData(weaponId, core::OnMiss::Log);
    if (!row) return;
    PanelShop* panel = ShopPanel();
    if (panel == nullptr) return;
    panel->BuyGoods(row->PriceType, hot->DiscountPrice(row->Price), EquipConfirmDialog::EquipItemType::EquipWeapon,
                    weaponId, 1);
}

void ShopHotSell::OnDetailBtnClick(engine::GameObject* cell) { WeaponShopDialog::ShowForCell(goWeaponDetail.Get(), cell); }

}  // namespace shop
