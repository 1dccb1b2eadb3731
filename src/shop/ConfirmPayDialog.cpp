/*
 * Takes one purchase from question to reward. OnEnable fills the texts from the pay record of
 * payID, OK hands that id to m_Purchase, and the platform bridge later reports the outcome to
 * OnPayStateChanged, which grants the goods if m_Purchase accepts it. payID has to be set before
 * the object is activated, because the texts are filled in OnEnable.
 */
#include "src/shop/ConfirmPayDialog.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerListener.h"
#include "src/core/GameHelper.h"
#include "src/core/ObtainMethodType.h"
#include "src/data/PayData.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/OskelAppUtil.h"

namespace shop {

LS_REGISTER_COMPONENT(ConfirmPayDialog, "shop.ConfirmPayDialog") {
    t.Field("titleLabel", &ConfirmPayDialog::titleLabel);
    t.Field("contentLabel", &ConfirmPayDialog::contentLabel);
    t.Field("goOkBtn", &ConfirmPayDialog::goOkBtn);
    t.Field("goCloseBtn", &ConfirmPayDialog::goCloseBtn);
    t.Field("payID", &ConfirmPayDialog::payID);
}

void ConfirmPayDialog::Start() {
    if (engine::GameObject* b = goOkBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &ConfirmPayDialog::OnBtnOkClick);
    if (engine::GameObject* b = goCloseBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(this, &ConfirmPayDialog::OnBtnCloseClick);
    if (platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance())
        bridge->OnPayStateChanged.Add(*this, [this](std::string payId, platform::PayResType result) {
            OnPayStateChanged(payId, result);
        });
}

void ConfirmPayDialog::OnEnable() {
    // An empty or unknown id blanks both labels, so the texts of an earlier offer do not stay on
    // screen.
    const auto pay = payID.empty() ? nullptr : core::GameHelper::Instance().GetPayData(payID);
    if (engine::ui::Label* l = titleLabel.Get()) l->text = pay ? pay->Name() : std::string();
    if (engine::ui::Label* l = contentLabel.Get()) l->text = pay ? pay->Desc() + "\n" + pay->PriceDisplay() : std::string();
}

std::string ConfirmPayDialog::PayName(const std::string& payId) const {
    const auto pay = core::GameHelper::Instance().GetPayData(payId);
    return pay ? pay->Name() : std::string();
}

void ConfirmPayDialog::OnBtnOkClick(engine::GameObject* /*sender*/) {
    platform::OskelAppUtil* bridge = platform::OskelAppUtil::Instance();
    // While a payment is running the press is dropped whole: no callback, no count and no second
    // Buy.
    if (bridge != nullptr && bridge->IsPaying) return;
    OnOkBtnClick(GetGameObject());
    platform::AnalyseUtil::CountEventPack3(PayName(payID) + "确定次数");
    m_Purchase.Buy(payID);
}

void ConfirmPayDialog::OnBtnCloseClick(engine::GameObject* /*sender*/) {
    OnCloseBtnClick(GetGameObject());
    platform::AnalyseUtil::CountEventPack3(PayName(payID) + "取消次数");
    GetGameObject()->SetActive(false);
}

// The grant and the success count use the reported payId, not the dialog's payID, and depend on
// Accept; hiding the dialog does not.
void ConfirmPayDialog::OnPayStateChanged(const std::string& payId, platform::PayResType result) {
    if (m_Purchase.Accept(payId, result)) {
        rewards::PayPurchase::Grant(payId, core::ObtainMethodType2::CostCashBuyPack);
        platform::AnalyseUtil::CountEventPack3(PayName(payId) + "成功次数");
    }
    GetGameObject()->SetActive(false);
}

}  // namespace shop
