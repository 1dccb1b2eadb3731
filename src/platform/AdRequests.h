#pragma once
// The payment and advert requests of the host bridge, by method name with the caller's
// arguments passed on as given. The host answers later through native messages; a call that
// fails is logged by name and reported as false.

#include "engine/HostBridge.h"

namespace platform {

/// Host requests for payments, adverts, more games and quitting.
class AdRequests {
public:
    /// "Pay": the price, then `args`.
    static bool Pay(int price, const engine::HostArgs& args = {});
    /// "ShowInterstitialAd" with `args`.
    static bool ShowInterstitialAd(const engine::HostArgs& args = {});
    /// "ShowBannerAd" with `args`.
    static bool ShowBannerAd(const engine::HostArgs& args = {});
    /// "ShowFullScreenAd" with `args`.
    static bool ShowFullScreenAd(const engine::HostArgs& args = {});
    /// "ShowRewardedVideoAd" with `args`.
    static bool ShowRewardedVideoAd(const engine::HostArgs& args = {});
    /// "ShowInterstitialVideoAd" with `args`.
    static bool ShowInterstitialVideoAd(const engine::HostArgs& args = {});
    /// "MoreWonderful" (the host's more-games page) with `args`.
    static bool MoreWonderful(const engine::HostArgs& args = {});
    /// "Replenishment": asks the host to deliver purchases it still owes.
    static bool Replenishment();
    /// The host's "IsFreeApp" answer; false when it gives none.
    static bool IsFreeApp();
    /// "Quit" with the current framework language as a number (0 without localization).
    static bool Quit();
};

}  // namespace platform
