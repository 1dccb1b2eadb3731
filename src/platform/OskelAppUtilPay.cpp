// The purchase path of the host bridge. In this version a purchase is settled in hot diamonds
// by the advert component, within CallPay; the result record still goes the way of a store
// purchase: verified, reported, booked once, raised to the buyers, and saved.

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "src/core/GameHelper.h"
#include "src/data/PayData.h"
#include "src/platform/AnalyseUtil.h"
#include "src/platform/JavaPayData.h"
#include "src/platform/NetActionUtil.h"
#include "src/platform/OskelAppUtil.h"

namespace platform {

namespace {

PayResType KindOf(int payResult) {
    switch (payResult) {
        case 0: return PayResType::Succ;
        case 1: return PayResType::Fail;
        case 2: return PayResType::Cancel;
        case 3: return PayResType::Carrier;
        default: return PayResType::Other;
    }
}

const char* LogText(PayResType kind) {
    switch (kind) {
        case PayResType::Succ: return "支付成功";
        case PayResType::Fail: return "支付失败";
        case PayResType::Cancel: return "支付取消";
        case PayResType::Carrier: return "运营商支付";
        case PayResType::Other: break;
    }
    return "未知支付状态";
}

void LogMissingItem(const std::string& payId, bool is3rd) {
    engine::Log::Error("计费点不存在！payId=" + payId + (is3rd ? " (external table)" : "") + ", nothing is booked");
}

}  // namespace

void OskelAppUtil::CompletePayRecord(JavaPayData& record, const data::PayData& item) {
    record.ccCode = item.I18nPriceCurrencyCode.empty() ? "CNY" : item.I18nPriceCurrencyCode;
    record.price = item.Price();
    const AnalyseUtil* analytics = AnalyseUtil::Instance();
    record.deviceId = analytics != nullptr ? analytics->Args() : std::string();
    record.idfa = Info().GetIsIDFA();
}

void OskelAppUtil::CallPay(const std::string& payId, bool isExtPay) {
    if (IsPaying) {
        engine::Log::Info("正在计费中，请勿频繁点击...");
        return;
    }
    if (core::GameHelper::Instance().GetPayData(payId) == nullptr) {
        LogMissingItem(payId, false);
        OnPayStateChanged.Raise(payId, PayResType::Fail);
        return;
    }
    if (core::GameHelper::IsChannelSP) IsPaying = true;
    settlingPayId_ = payId;
    Info().Pay(payId, isExtPay);
    settlingPayId_.clear();
    // A request that ended without a result (a shortage, a refused pay id) leaves nothing open.
    IsPaying = false;
}

void OskelAppUtil::ChangeStatePay(const std::string& jsonData) {
    const std::optional<nlohmann::json> node = engine::ParseObject(jsonData);
    if (!node) {
        // The text may be a store receipt: only its size is logged.
        engine::Log::Info("计费返回参数错误！(" + std::to_string(jsonData.size()) + " chars)");
        IsPaying = false;
        return;
    }
    JavaPayData record;
    record.SetData(*node);
    PayResType kind = KindOf(record.payResult);
    engine::Log::Info("计费结果:计费ID=" + record.payId + " 支付状态=" + LogText(kind));
    // The host's word is taken only for the purchase being settled, and once: a success for
    // another pay id, outside a purchase or a second time books and grants nothing.
    if (kind == PayResType::Succ && (settlingPayId_.empty() || record.payId != settlingPayId_)) {
        engine::Log::Warning("计费结果不属于正在结算的购买，不予入账！payId=" + record.payId);
        return;
    }

    core::GameHelper& helper = core::GameHelper::Instance();
    const bool is3rd = record.is3rd == 1;
    const auto item = helper.GetPayData(record.payId, is3rd);
    if (item == nullptr) {
        LogMissingItem(record.payId, is3rd);
        kind = PayResType::Fail;
    } else {
        CompletePayRecord(record, *item);
    }

    if (kind == PayResType::Succ) {
        const bool verified = Info().VerifyOrder(record.iabData, record.iabSignature);
        if (NetActionUtil* net = NetActionUtil::Instance()) net->PostOrderPay(this, record, verified ? 1 : 0);
        if (!verified) {
            kind = PayResType::Fail;
        } else {
            if (core::GameHelper::IsTestMode)
                engine::Log::Info("测试模式跳过计费统计!");
            else if (is3rd)
                AnalyseUtil::CountEventExtPay(Info().GetChannelId(), record.payId,
                                              static_cast<float>(record.price) / 100.0f);
            engine::Log::Warning("充值成功.......");
            helper.OnRechargeSuccess(record.price);
            settlingPayId_.clear();
        }
    }
    OnPayStateChanged.Raise(record.payId, kind);
    // The buyers have granted the goods by now: they are kept at once, so that a game ending
    // before its next save does not lose what was paid for.
    if (kind == PayResType::Succ) helper.SaveArchiveToLocal();
    IsPaying = false;
    engine::Log::Info("计费流程结束!-");
}

}  // namespace platform
