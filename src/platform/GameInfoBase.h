#pragma once
// The host information: one virtual query per fact the host activity could give. The base
// answers are the neutral ones; GameInfoAndroid gives this game's fixed answers.

#include <string>
#include <vector>

#include "engine/EnumRegistry.h"

namespace platform {

/// Whether purchases go through the carrier or another channel.
enum class SwitchPayType { Operator = 0, Other = 1 };

/// Host facts and requests, in slot order.
class GameInfoBase {
public:
    virtual ~GameInfoBase() = default;

    virtual std::string GetSdkId3rd();
    virtual bool GetIsSupport10Penny();
    /// 0: the back key opens the exit dialog.
    virtual int GetExitType();
    virtual bool GetIsSupportAppStorePrice();
    /// Starts a purchase of `payId`.
    virtual void Pay(const std::string& payId, bool isExtPay);
    virtual bool GetIsChannelSP();
    virtual bool GetIsSupport3rdPay();
    virtual bool GetIsSupportMoreGame();
    virtual std::string GetIsIDFA();
    virtual bool GetSupportAbout();
    virtual std::vector<std::string> GetPaySdkIds();
    /// Takes the analytics application key; it is never logged.
    virtual void InitAnalytics(const std::string& key);
    virtual std::string GetSdkId();
    virtual void LoadCrossPlatformLogic();
    virtual std::string GetLanguage();
    virtual std::string SendPostData();
    virtual void OnGameQuit();
    virtual std::string GetVersionName();
    virtual int GetVersionCode();
    virtual bool VerifyOrder(const std::string& data, const std::string& signature);
    virtual std::string GetCountry();
    virtual void SaveSwitchPayType(SwitchPayType type);
    virtual std::string GetOperatorType();
    virtual void ShowAd(int place);
    virtual std::string GetChannelId();
    virtual void MoreGame();
    virtual void SaveGoogleChunk(const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d);
};

}  // namespace platform

LS_ENUM(platform::SwitchPayType, Operator, Other);
