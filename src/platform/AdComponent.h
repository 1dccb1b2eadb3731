#pragma once
// The advert and payment service of the component centre, reached as `GameEntry::Ad()`. `Init`
// (when the localization component starts) makes its platform implementation; requests before
// that, or on a platform without one, answer false. Purchases are settled in hot diamonds.

#include <memory>

#include "engine/EnumRegistry.h"
#include "engine/Handle.h"
#include "engine/HostBridge.h"
#include "src/core/ComponentBase.h"
#include "src/core/Language.h"
#include "src/platform/NativeMsgReceiver.h"

namespace engine {
class GameObject;
}

namespace platform {

class IPlatform;

/// The system the game is built for.
enum class AppPlatform { Pc = 0, Android = 1, Ios = 2 };

/// The store the game is published through.
enum class GamePlatform {
    Hw = 100,
    HwOverseas = 101,
    Oppo = 102,
    Vivo = 103,
    Google = 104,
    Toutiao = 105,
    Xm = 106,
    Mz = 107,
    HwQg = 108,
    OppoQg = 109,
    VivoQg = 110,
    Qq = 111,
    Wx = 112,
    Bilibili = 113,
    Zfb = 114,
    BdQg = 115,
    TtoQg = 116,
    W4399 = 117
};

/// The advert and payment requests to the host.
class AdComponent : public core::ComponentBase {
    LS_COMPONENT(AdComponent, core::ComponentBase)
public:
    AdComponent();
    ~AdComponent() override;

    /// Logged by `Init`; nothing else reads it.
    bool IsWhitePackage = true;
    /// Which implementation `Init` makes (none for `Ios`).
    AppPlatform CurrentAppPlatform = AppPlatform::Android;
    /// The store; with `Hw`, `Init` also asks the host for replenishment.
    GamePlatform CurrentGamePlatformType = GamePlatform::Hw;
    /// Rewarded videos report success at once.
    bool SimulatedRewards = false;
    /// Purchases succeed at once without spending.
    bool SimulatedRewardsPay = false;
    /// Video icons are shown.
    bool RewardIconEnable = false;

    /// Read by nothing; logs "NeedMute:{0}".
    bool IsNeedMuteSound() const;

    /// Logs the settings, makes the platform implementation, makes sure "Framework Root" has
    /// the native-message receiver, asks the host for the application type and, for `Hw`,
    /// for replenishment.
    void Init();

    // --- forwarded to the implementation; false (or nothing) before Init or without one ---
    bool IsFreeApp();
    bool AllowEngineQuit();
    int GetAppType();
    /// Under `SimulatedRewards` the success message follows at once, with the first argument.
    bool ShowRewardedVideoAd(const engine::HostArgs& args = {});
    bool ShowBannerAd(const engine::HostArgs& args = {});
    void HideBannerAd(const engine::HostArgs& args = {});
    bool ShowInterstitialAd(const engine::HostArgs& args = {});
    bool ShowInterstitialVideoAd(const engine::HostArgs& args = {});
    /// Also counted, see NativeAdRequests.
    bool ShowNativeAd(const engine::HostArgs& args = {});
    bool ShowNativeIconAd(const engine::HostArgs& args = {});
    bool ShowFullScreenAd(const engine::HostArgs& args = {});
    bool Replenishment();
    bool MoreWonderful(const engine::HostArgs& args = {});
    bool ContactCustomerService(const engine::HostArgs& args = {});
    bool PrivacyPolicy(const engine::HostArgs& args = {});
    /// The host's language; `Unspecified` for a failed call or a number that is no `Language`.
    core::Language GetAppLanguage();
    /// Quits with the localization component's language as the one argument.
    bool Quit();
    /// Both: the application type is -1.
    bool IsSea();
    bool IsOverseas();
    /// Nothing in this build.
    void ShowConfirmDialog() {}
    /// Nothing in this build.
    void ShowGameComment() {}
    /// A rewarded video for hot diamonds ("AddHotCoin"); the argument is ignored.
    void ShowAddHotCoinReward(engine::GameObject* ignored);

    /// Settles a purchase of `money` hot diamonds for the arguments [pay id, name, description]:
    /// spent and reported to the receiver, or the shortage dialog; always true.
    bool Pay(int money, const engine::HostArgs& args);

    /// The application type of the last answer (0 before, or when it gave no number).
    int GetCachedAppType() const { return appType_; }
    /// Native adverts asked for so far.
    int NativeAdRequests() const { return nativeAdRequests_; }
    /// The receiver of the host's messages; looked up again when the kept one is gone.
    NativeMsgReceiver* GetNativeMsgReceiver();

private:
    void ShowHotCoinShortDialog();

    std::unique_ptr<IPlatform> CurrentGamePlatform;
    engine::Handle<NativeMsgReceiver> receiver_;
    int appType_ = 0;
    int nativeAdRequests_ = 0;
};

}  // namespace platform

LS_ENUM(platform::AppPlatform, Pc, Android, Ios);
LS_ENUM(platform::GamePlatform, Hw, HwOverseas, Oppo, Vivo, Google, Toutiao, Xm, Mz, HwQg, OppoQg, VivoQg, Qq, Wx,
        Bilibili, Zfb, BdQg, TtoQg, W4399);
