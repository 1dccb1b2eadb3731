#pragma once
// Receives the host's named messages on "Framework Root" (advert and payment results). The
// advert component adds it there when it is first prepared.
//
// Rules:
// - A rewarded-video answer becomes a RewardedVideoAdEventArgs fired at the end of the frame it
//   arrived in, so the event component delivers it at its next dispatch; each answer gives its
//   own event. An empty argument only warns.
// - A purchase is reported only for the request being settled: the host's "OnPaySuccess"
//   outside a purchase is logged (without its text) and ignored, so it cannot book anything.

#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace platform {

/// The receiver of the host's native messages.
class NativeMsgReceiver : public engine::Behaviour {
    LS_COMPONENT(NativeMsgReceiver, engine::Behaviour)
public:
    /// Message "OnRewardedVideoAdSuccess".
    void OnRewardedVideoAdSuccess(std::string args);
    /// Message "OnRewardedVideoAdFail".
    void OnRewardedVideoAdFail(std::string args);
    /// Message "OnPaySuccess": accepted only for the pay id being settled.
    void OnPaySuccessMessage(std::string payId);
    /// Messages "OnBannerAdSuccess" and "OnFullScreeAdSuccess": ignored.
    void OnIgnoredMessage(std::string args);

    /// Reports a successful payment of `payId`: a pay result record to the bridge's ChangeStatePay.
    void OnPaySuccess(const std::string& payId);
    /// Fires the rewarded-video event at the end of the frame.
    void GiveRewards(const std::string& args, bool isSuccess);

private:
    engine::Routine GiveRewardsAtEndOfFrame(std::string args, bool isSuccess);
};

}  // namespace platform
