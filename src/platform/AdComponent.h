#pragma once
// The advert and payment service of the component centre, reached as `GameEntry::Ad()`. The
// engine's host bridge is its platform object; `Init` prepares it once, when the localization
// component starts, and the other requests expect that to have run.

#include "engine/EnumRegistry.h"
#include "src/core/ComponentBase.h"
#include "src/core/Language.h"

namespace platform {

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
    /// Logged by `Init`; nothing else reads it.
    bool IsWhitePackage = true;
    /// The system the game is built for; logged by `Init`.
    AppPlatform CurrentAppPlatform = AppPlatform::Android;
    /// The store; with `Hw`, `Init` also asks the host for replenishment.
    GamePlatform CurrentGamePlatformType = GamePlatform::Hw;
    /// Rewarded videos report success at once; logged by `Init`.
    bool SimulatedRewards = false;

    /// Logs the settings, makes sure "Framework Root" has the native-message receiver, asks the
    /// host for the application type and, for `Hw`, for replenishment.
    void Init();
    /// The host's answer to "GetAppLanguage"; `Unspecified` for a failed call or a number that is no `Language`.
    core::Language GetAppLanguage();
    /// The application type the host gave at `Init` (0 before, or when it gave no number).
    int GetCachedAppType() const { return appType_; }
    /// Asks for a native advert (a battle was won, lost or paused); the desktop build only counts it.
    void ShowNativeAd() { ++nativeAdRequests_; }
    /// Native adverts asked for so far.
    int NativeAdRequests() const { return nativeAdRequests_; }

private:
    int AskAppType();

    int appType_ = 0;
    int nativeAdRequests_ = 0;
};

}  // namespace platform

LS_ENUM(platform::AppPlatform, Pc, Android, Ios);
LS_ENUM(platform::GamePlatform, Hw, HwOverseas, Oppo, Vivo, Google, Toutiao, Xm, Mz, HwQg, OppoQg, VivoQg, Qq, Wx,
        Bilibili, Zfb, BdQg, TtoQg, W4399);
