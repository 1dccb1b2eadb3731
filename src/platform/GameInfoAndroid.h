#pragma once
// This game's host information. Nearly every answer is fixed; only the package identifier
// and the screen size come from the engine, and the pay SDK ids are asked of the host
// ("CallGetSDKIDs"). Answers that stand for a host call this version does not make write one
// debug line naming the call.

#include "src/platform/GameInfoBase.h"

namespace platform {

/// The Android host information.
class GameInfoAndroid : public GameInfoBase {
public:
    /// Read by nobody.
    static constexpr const char* Channel = "Android";

    std::string GetSdkId3rd() override;
    bool GetIsSupport10Penny() override;
    int GetExitType() override;
    bool GetIsSupportAppStorePrice() override;
    /// Purchases are settled by the payments path; until it is built this does nothing.
    void Pay(const std::string& payId, bool isExtPay) override;
    bool GetIsChannelSP() override;
    bool GetIsSupport3rdPay() override;
    bool GetIsSupportMoreGame() override;
    /// The application's package identifier.
    std::string GetIsIDFA() override;
    bool GetSupportAbout() override;
    /// The host's "CallGetSDKIDs" answer split at "-"; the single id "0" when the call fails.
    std::vector<std::string> GetPaySdkIds() override;
    void InitAnalytics(const std::string& key) override;
    std::string GetSdkId() override;
    /// Logs and stores the screen metrics in the facade (InitScreenMetrics).
    void LoadCrossPlatformLogic() override;
    std::string GetLanguage() override;
    /// Logs "Exit Game" and quits at once.
    void OnGameQuit() override;
    std::string GetVersionName() override;
    int GetVersionCode() override;
    bool VerifyOrder(const std::string& data, const std::string& signature) override;
    std::string GetCountry() override;
    void SaveSwitchPayType(SwitchPayType type) override;
    std::string GetOperatorType() override;
    void ShowAd(int place) override;
    std::string GetChannelId() override;
    void MoreGame() override;
    void SaveGoogleChunk(const std::string& a, const std::string& b, const std::string& c,
                         const std::string& d) override;

    /// Screen width and height, a density of 240 and the diagonal in inches, into the facade.
    static void InitScreenMetrics();
};

}  // namespace platform
