/*
 * Answers the game's platform questions on Android, largely with fixed values, many of them logged
 * as ignored calls. GetPaySdkIds does ask the host and splits its reply into a list. Pay hands a
 * purchase to the advert component, and OnGameQuit goes to the engine's device.
 * LoadCrossPlatformLogic fills the static screen figures in GameHelper, so it has to run before
 * code that reads them, such as the battle camera's size check.
 */
#include "src/platform/GameInfoAndroid.h"

#include <cmath>
#include <exception>
#include <optional>

#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "src/core/GameEntry.h"
#include "src/core/GameHelper.h"
#include "src/data/PayData.h"
#include "src/platform/AdComponent.h"

namespace platform {

namespace {

// Leaves a debug trace of a host call that is not made; the caller then returns its own fixed
// answer.
void Ignored(const char* call) { engine::Log::Debug(std::string("Dovric - Ignore - ") + call); }

}  // namespace

std::string GameInfoAndroid::GetSdkId3rd() {
    Ignored("CallGetSdkId3rd");
    return "0";
}

bool GameInfoAndroid::GetIsSupport10Penny() {
    Ignored("CallGetIsSupport10Penny");
    return true;
}

int GameInfoAndroid::GetExitType() { return 0; }

bool GameInfoAndroid::GetIsSupportAppStorePrice() {
    Ignored("CallGetIsSupportAppStorePrice");
    return false;
}

void GameInfoAndroid::Pay(const std::string& payId, bool isExtPay) {
    engine::Log::Info("PayId:" + payId + "   Value:" + (isExtPay ? "True" : "False"));
    // The normal billing table, whatever isExtPay says: the price is settled in hot diamonds.
    const auto item = core::GameHelper::Instance().GetPayData(payId, false);
    AdComponent* ad = core::GameEntry::Ad();
    // Both pointers are needed for the settlement, so either one missing ends the call with a
    // warning. When both are missing, the warning names the pay item only.
    if (item == nullptr || ad == nullptr) {
        engine::Log::Warning("Pay: " + std::string(item == nullptr ? "no pay item" : "no advert component") +
                             " for " + payId + ", nothing is settled");
        return;
    }
    ad->Pay(item->Price(), {payId, item->Name(), item->Desc()});
}

bool GameInfoAndroid::GetIsChannelSP() {
    Ignored("CallGetIsChannelSP");
    return false;
}

bool GameInfoAndroid::GetIsSupport3rdPay() {
    Ignored("CallGetIsSupport3rdPay");
    return true;
}

bool GameInfoAndroid::GetIsSupportMoreGame() {
    Ignored("CallGetIsSupportMoreGame");
    return false;
}

std::string GameInfoAndroid::GetIsIDFA() {
    Ignored("CallGetIsIDFA");
    // The package id stands in as the answer, so it is the same for every device running the same
    // package.
    return engine::Device::Current().PackageId();
}

bool GameInfoAndroid::GetSupportAbout() {
    Ignored("CallGetSupportAbout");
    return false;
}

// Splits the host's reply at each '-': "12-7" gives "12" and "7", and "12--7" gives an empty id
// between them. No reply at all gives the single id "0".
std::vector<std::string> GameInfoAndroid::GetPaySdkIds() {
    const std::optional<std::string> answer = engine::HostBridge::Current().CallString("CallGetSDKIDs");
    if (!answer) return {"0"};
    std::vector<std::string> ids;
    std::string part;
    for (const char c : *answer) {
        if (c == '-') {
            ids.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    // The last id has no '-' after it, so the loop leaves it in `part`. This push also means the
    // list has at least one entry, even for an empty reply.
    ids.push_back(part);
    return ids;
}

void GameInfoAndroid::InitAnalytics(const std::string&) { Ignored("CallInitAnalytics"); }

std::string GameInfoAndroid::GetSdkId() { return "0"; }

void GameInfoAndroid::LoadCrossPlatformLogic() {
    engine::Log::Info("加载跨平台逻辑Android");
    InitScreenMetrics();
}

std::string GameInfoAndroid::GetLanguage() {
    Ignored("CallGetLang");
    return "简体中文";
}

void GameInfoAndroid::OnGameQuit() {
    engine::Log::Info("Exit Game");
    engine::Device::Current().Quit();
}

std::string GameInfoAndroid::GetVersionName() { return "1.8.0"; }

// A literal of its own, separate from the one in GetVersionName, so a version change has to touch
// both.
int GameInfoAndroid::GetVersionCode() { return 180; }

bool GameInfoAndroid::VerifyOrder(const std::string&, const std::string&) { return true; }

std::string GameInfoAndroid::GetCountry() {
    Ignored("CallGetCountry");
    return "zh";
}

void GameInfoAndroid::SaveSwitchPayType(SwitchPayType) { Ignored("CallSaveSwitchPayType"); }

std::string GameInfoAndroid::GetOperatorType() { return "1"; }

void GameInfoAndroid::ShowAd(int) {}

std::string GameInfoAndroid::GetChannelId() { return "ALL"; }

void GameInfoAndroid::MoreGame() { Ignored("CallMoreGame"); }

void GameInfoAndroid::SaveGoogleChunk(const std::string&, const std::string&, const std::string&,
                                      const std::string&) {
    Ignored("CallSaveGoogleChunk");
}

void GameInfoAndroid::InitScreenMetrics() {
    using core::GameHelper;
    GameHelper::Density = 100;
    GameHelper::DensityDpi = 200;
    // A throw leaves the fields not yet assigned at their earlier values, and the diagonal below
    // is still worked out from whatever they hold.
    try {
        GameHelper::X = engine::Screen::Width();
        GameHelper::Y = engine::Screen::Height();
        GameHelper::WidthPixels = GameHelper::X;
        GameHelper::HeightPixels = GameHelper::Y;
        // Fixed figures, not read from the device, so LengthXY follows the pixel count and not the
        // real size of the screen.
        GameHelper::DpiX = 240.0f;
        GameHelper::DpiY = 240.0f;
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
    }
    // Single precision, as the battle camera compares it with its screen-size limits.
    const float ix = static_cast<float>(GameHelper::X) / GameHelper::DpiX;
    const float iy = static_cast<float>(GameHelper::Y) / GameHelper::DpiY;
    // The diagonal by Pythagoras, in inches at the assumed dpi: 1920 x 1080 gives 8 and 4.5, so
    // the length is about 9.18.
    GameHelper::LengthXY = std::sqrt(ix * ix + iy * iy);
}

}  // namespace platform
