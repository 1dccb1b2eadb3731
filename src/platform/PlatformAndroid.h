#pragma once
// The Android implementation: each request calls the host activity's method of that name.
//
// Rules:
// - A failing call logs "调用Android层参数为【{0}】的方法【{1}】时发生错误：{2}" with the arguments
//   joined by "|" ("空" for none), the method and the host's reason; it then answers false, 0
//   or no text.
// - The application type is asked from the host only during the first 30 s of real time; later
//   the last answer is kept.

#include "src/platform/IPlatform.h"

namespace platform {

/// The host activity's requests.
class PlatformAndroid : public AppPlatformBase {
public:
    /// Real time since start-up after which the application type is no longer asked.
    static constexpr double kAppTypeAskSeconds = 30.0;

    bool IsFreeApp() override;
    /// True when the host answers 0, or cannot answer.
    bool AllowEngineQuit() override;
    int GetAppType(const engine::HostArgs& args) override;
    bool ShowRewardedVideoAd(const engine::HostArgs& args) override;
    bool ShowBannerAd(const engine::HostArgs& args) override;
    void HideBannerAd(const engine::HostArgs& args) override;
    bool ShowInterstitialAd(const engine::HostArgs& args) override;
    bool ShowInterstitialVideoAd(const engine::HostArgs& args) override;
    bool ShowNativeAd(const engine::HostArgs& args) override;
    bool ShowNativeIconAd(const engine::HostArgs& args) override;
    bool ShowFullScreenAd(const engine::HostArgs& args) override;
    /// "Pay" with the money, then the first three arguments.
    bool Pay(int money, const engine::HostArgs& args) override;
    bool Replenishment(const engine::HostArgs& args) override;
    bool MoreWonderful(const engine::HostArgs& args) override;
    /// "ShowContact".
    bool ContactCustomerService(const engine::HostArgs& args) override;
    bool PrivacyPolicy(const engine::HostArgs& args) override;
    core::Language GetAppLanguage(const engine::HostArgs& args) override;
    /// Quits the application when the host allows it; else the host's "Quit", with the first
    /// argument as a number when there is one.
    bool Quit(const engine::HostArgs& args) override;

private:
    int appType_ = 0;
};

}  // namespace platform
