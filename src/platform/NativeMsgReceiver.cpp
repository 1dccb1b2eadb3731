/*
 * Takes messages by operation name and passes their results on. A rewarded video's outcome becomes
 * an event fired at the end of the frame, and a pay message becomes a JSON pay record for the host
 * bridge. The pay id is matched against the purchase being settled in OnPaySuccessMessage, not in
 * OnPaySuccess.
 */
#include "src/platform/NativeMsgReceiver.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"
#include "src/core/EventComponent.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/core/ReferencePool.h"
#include "src/data/PayData.h"
#include "src/platform/JavaPayData.h"
#include "src/platform/OskelAppUtil.h"
#include "src/platform/RewardedVideoAdEventArgs.h"

namespace platform {

LS_REGISTER_COMPONENT(NativeMsgReceiver, "platform.NativeMsgReceiver") {
    t.Operation("OnRewardedVideoAdSuccess", &NativeMsgReceiver::OnRewardedVideoAdSuccess);
    t.Operation("OnRewardedVideoAdFail", &NativeMsgReceiver::OnRewardedVideoAdFail);
    // Bound to OnPaySuccessMessage rather than to the method of the same name, so that a message
    // goes through the pay id match first.
    t.Operation("OnPaySuccess", &NativeMsgReceiver::OnPaySuccessMessage);
    t.Operation("OnBannerAdSuccess", &NativeMsgReceiver::OnIgnoredMessage);
    t.Operation("OnFullScreeAdSuccess", &NativeMsgReceiver::OnIgnoredMessage);
}

namespace {

bool HasArgs(const std::string& args) {
    if (!args.empty()) return true;
    engine::Log::Warning(engine::Format("发放奖励【{0}】失败.", "null or empty"));
    return false;
}

}  // namespace

void NativeMsgReceiver::OnRewardedVideoAdSuccess(std::string args) {
    if (HasArgs(args)) GiveRewards(args, true);
}

void NativeMsgReceiver::OnRewardedVideoAdFail(std::string args) {
    if (HasArgs(args)) GiveRewards(args, false);
}

void NativeMsgReceiver::OnIgnoredMessage(std::string) {}

void NativeMsgReceiver::OnPaySuccessMessage(std::string payId) {
    const OskelAppUtil* bridge = OskelAppUtil::Instance();
    // The empty test is needed because an empty payId would otherwise equal an empty SettlingPayId
    // and count as a match.
    if (bridge == nullptr || bridge->SettlingPayId().empty() || bridge->SettlingPayId() != payId) {
        engine::Log::Warning("OnPaySuccess ignored: no purchase of that pay id is being settled.");
        return;
    }
    OnPaySuccess(payId);
}

void NativeMsgReceiver::OnPaySuccess(const std::string& payId) {
    OskelAppUtil* bridge = OskelAppUtil::Instance();
    if (bridge == nullptr) {
        engine::Log::Warning("OnPaySuccess: there is no host bridge, the payment of " + payId + " is not settled.");
        return;
    }
    const auto item = core::GameHelper::Instance().GetPayData(payId);
    // The first 0 is payResult, which means success; a pay id without pay data gets a price of 0.
    const JavaPayData record = JavaPayData::Create(payId, 0, 0, "", "", "test", "testDevice", "testIdfa", "CNY",
                                                   item != nullptr ? item->Price() : 0);
    bridge->ChangeStatePay(engine::DumpJson(record.ToJson()));
}

void NativeMsgReceiver::GiveRewards(const std::string& args, bool isSuccess) {
    StartRoutine(GiveRewardsAtEndOfFrame(args, isSuccess));
}

// args is taken by value because the routine goes on after GiveRewards has returned, when a
// reference to the caller's string could dangle.
engine::Routine NativeMsgReceiver::GiveRewardsAtEndOfFrame(std::string args, bool isSuccess) {
    co_await engine::wait::EndOfFrame();
    // Looked up after the wait, so the pointer is current when the event is fired.
    core::EventComponent* events = core::GameEntry::Event();
    if (events == nullptr) {
        engine::Log::Warning("The rewarded video's result is lost: there is no event component.");
        co_return;
    }
    auto e = core::ReferencePool::Acquire<RewardedVideoAdEventArgs>();
    e->Args = std::move(args);
    e->IsSuccess = isSuccess;
    // Fire is handed the event by move, so both fields have to be set before this call.
    events->Fire(this, std::move(e));
}

}  // namespace platform
