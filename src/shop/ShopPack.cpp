/*
 * Lists the pack table as cells and sells the packs by two routes. Showing the category refills
 * m_List through LoadPack, FillItem ties a cell to its row, and a click on the cell comes back to
 * OnBuyBtnClick. A diamond pack is settled there at once against the player's archive. A cash pack
 * starts a payment instead, and its goods are granted in OnPayStateChanged once m_Purchase accepts
 * the reported result. Awake has to set up m_List before the first fill, and Start has to
 * subscribe before a payment can be answered.
 */
#include "src/shop/ShopPack.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/ScrollView.h"
#include "src/archive/PlayerArchive.h"
#include "src/core/GameHelper.h"
#include "src/core/LocalizationUtility.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/PackData.h"
#include "src/data/PayData.h"
#include "src/frontend/EntryUIController.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/OskelAppUtil.h"
#include "src/rewards/RewardPages.h"
#include "src/shop/PackGridItem.h"

namespace shop {

LS_REGISTER_COMPONENT(ShopPack, "shop.ShopPack") {
    t.Field("goPack", &ShopPack::goPack);
    t.Field("goPackTemp", &ShopPack::goPackTemp);
    t.Field("goPackContent", &ShopPack::goPackContent);
}

namespace {

core::GameHelper& Helper() { return core::GameHelper::Instance(); }
std::string Text(const char* key) { return core::LocalizationUtility::GetValue4(key); }

const std::string kStarterPay = data::PayData::PayID10_Newbie_Y10;
const std::string kMonthCardPay = data::PayData::PayID7_MonthCard_Y3000;

}  // namespace

void ShopPack::Awake() {
    ShopCategoryBase::Awake();
    // The resting position is taken at creation, so that EnterShow can later tell whether the list
    // has been scrolled.
    if (engine::GameObject* content = goPackContent.Get()) m_ContentStart = content->GetTransform()->GetLocalPosition();
    m_List.Setup(goPack.Get(), goPackTemp.Get(),
                 [this](engine::GameObject* item, const std::string& id) { FillItem(item, id); },
                 core::RefreshCell(&PackGridItem::Refresh));
}

void ShopPack::Start() {
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(*this, [this](std::string payId, platform::PayResType result) {
            OnPayStateChanged(payId, result);
        });
}

void ShopPack::EnterShow() {
    ShopCategoryBase::EnterShow();
    // The scroll view is reset when its position differs from the one kept in Awake; an unmoved
    // list is left alone.
    if (engine::GameObject* content = goPackContent.Get())
        if (!(content->GetTransform()->GetLocalPosition() == m_ContentStart))
            if (auto* scroll = content->GetComponent<engine::ui::ScrollView>()) scroll->ResetPosition();
    LoadPack();
    engine::Log::Info("显示礼包");
}

void ShopPack::LoadPack() {
    if (!HasAwoken()) return;
    m_List.BeginFill();
    for (const auto& [id, row] : Helper().PackDataDic) {
        // The starter pack has two reasons to be hidden, no support for its payment or an earlier
        // purchase. The month card has only the second.
        if (row->PayID == kStarterPay && !platform::OskelAppUtil::GetSupport10Penny()) continue;
        if ((row->PayID == kStarterPay || row->PayID == kMonthCardPay) &&
            rewards::HasBuyHistory(row->PayID))
            continue;
        // Tested after the hiding rules, so a hidden pack logs no error. Diamond packs pass
        // without a billing record, as they are paid from the archive.
        if (row->IsCashPack() && !Helper().GetPayData(row->PayID)) {
            engine::Log::Error("礼包缺少计费点数据！" + row->ID + "/" + row->PayID);
            continue;
        }
        m_List.AddItem(row->ID);
    }
    m_List.EndFill();
}

void ShopPack::FillItem(engine::GameObject* item, const std::string& packId) {
    auto* cell = item->GetComponent<PackGridItem>();
    if (cell == nullptr) return;
    cell->packData = Helper().PackDataDic.FindOrNull(packId);
    // The callback keeps a handle and resolves it at each click, so a click that finds no category
    // is dropped.
    const engine::Handle<ShopPack> self(this);
    cell->OnBuyBtnClick = [self](engine::GameObject* sender) {
        if (ShopPack* s = self.Get()) s->OnBuyBtnClick(sender);
    };
    item->SetName(packId);
}

void ShopPack::OnBuyBtnClick(engine::GameObject* cell) {
    const auto* item = cell ? cell->GetComponent<PackGridItem>() : nullptr;
    if (item == nullptr || !item->packData) return;
    const data::PackData& pack = *item->packData;
    if (pack.IsCashPack()) {
        platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
        // A click during a running payment is dropped before the attempt is counted.
        if (bridge != nullptr && bridge->IsPaying) return;
        const auto pay = Helper().GetPayData(pack.PayID);
        // Written before the purchase: its result, with the success line, comes within the call.
        platform::AnalyseUtil::CountEventPack2((pay ? pay->Name() : pack.PayID) + "尝试购买");
        m_Purchase.Buy(pack.PayID);
        return;
    }
    if (!Helper().PlayerArchive) return;
    std::string message;
    // A balance equal to the price is enough: at a price of 100, 100 diamonds buy the pack and 99
    // do not.
    if (Helper().PlayerArchive->Diamond() < pack.Price) {
        platform::AnalyseUtil::CountEventPack2(pack.NamePlain() + "购买失败");
        message = Text("TIP_BUY_FAIL_DIAMOND1");
    } else {
        platform::AnalyseUtil::CountEventPack2(pack.NamePlain() + "购买成功");
        Helper().LostReward("63003", pack.Price, core::ObtainMethodType::PackBuy);
        // Item slots count from 1 to 6, and an empty slot is skipped, so gaps between filled slots
        // do no harm.
        for (int n = 1; n <= 6; ++n)
            if (!pack.Item(n).empty())
                Helper().AddPropAmount(pack.Item(n), pack.ItemAmount(n), core::ObtainMethodType2::CostDiamondBuyPack);
        // Raised after the price is taken and the goods are added, so listeners find both changes
        // done.
        Helper().PlayerMoneyChangedEvent();
        message = Text("TIP_BUY_SUCC1");
    }
    if (frontend::EntryUIController* controller = EntryController.Get()) controller->ShowConfirmDialog(message);
}

void ShopPack::OnPayStateChanged(const std::string& payId, platform::PayResType result) {
    // A result that is not accepted ends here, before the dialog, the grant and the success event.
    if (!m_Purchase.Accept(payId, result)) return;
    if (frontend::EntryUIController* controller = EntryController.Get())
        controller->ShowConfirmDialog(Text("TIP_BUY_PROP_GOT"));
    const auto pay = Helper().GetPayData(payId);
    rewards::PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashBuyPack);
    platform::AnalyseUtil::CountEventPack2((pay ? pay->Name() : payId) + "购买成功");
}

}  // namespace shop
