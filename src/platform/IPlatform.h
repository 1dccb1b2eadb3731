#pragma once
// The platform implementation behind the advert component: every request to the host, each
// with the caller's argument list.

#include "engine/HostBridge.h"
#include "src/core/Language.h"

namespace platform {

/// The host requests of one platform.
class IPlatform {
public:
    virtual ~IPlatform() = default;

    virtual bool IsFreeApp() = 0;
    virtual bool AllowEngineQuit() = 0;
    virtual int GetAppType(const engine::HostArgs& args) = 0;
    virtual bool ShowRewardedVideoAd(const engine::HostArgs& args) = 0;
    virtual bool ShowBannerAd(const engine::HostArgs& args) = 0;
    virtual void HideBannerAd(const engine::HostArgs& args) = 0;
    virtual bool ShowInterstitialAd(const engine::HostArgs& args) = 0;
    virtual bool ShowInterstitialVideoAd(const engine::HostArgs& args) = 0;
    virtual bool ShowNativeAd(const engine::HostArgs& args) = 0;
    virtual bool ShowNativeIconAd(const engine::HostArgs& args) = 0;
    virtual bool ShowFullScreenAd(const engine::HostArgs& args) = 0;
    virtual bool Pay(int money, const engine::HostArgs& args) = 0;
    virtual bool Replenishment(const engine::HostArgs& args) = 0;
    virtual bool MoreWonderful(const engine::HostArgs& args) = 0;
    virtual bool ContactCustomerService(const engine::HostArgs& args) = 0;
    virtual bool PrivacyPolicy(const engine::HostArgs& args) = 0;
    virtual core::Language GetAppLanguage(const engine::HostArgs& args) = 0;
    virtual bool Quit(const engine::HostArgs& args) = 0;
};

/// The base of the platform implementations; every request is left to them.
class AppPlatformBase : public IPlatform {};

}  // namespace platform
