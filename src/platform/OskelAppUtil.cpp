#include "src/platform/OskelAppUtil.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameHelper.h"
#include "src/core/PlatformHooks.h"
#include "src/data/RewardData.h"
#include "src/platform/CloudParamUtil.h"
#include "src/platform/GameInfoAndroid.h"

namespace platform {

LS_REGISTER_COMPONENT(OskelAppUtil, "platform.OskelAppUtil") {}

engine::Handle<OskelAppUtil> OskelAppUtil::m_Instance;

namespace {

std::unique_ptr<GameInfoBase>& StandIn() {
    static std::unique_ptr<GameInfoBase> info;
    return info;
}

// The configuration loader asks the host's payment SDKs through core's platform hooks.
[[maybe_unused]] const bool kHooksInstalled = [] {
    core::PlatformHooks::GetSDKIDs = &OskelAppUtil::GetSDKIDs;
    core::PlatformHooks::GetSDKID = &OskelAppUtil::GetSDKID;
    core::PlatformHooks::GetSDKID3rd = &OskelAppUtil::GetSDKID3rd;
    return true;
}();
}  // namespace

OskelAppUtil* OskelAppUtil::Instance() { return m_Instance.Get(); }

void OskelAppUtil::ResetForTests() {
    m_Instance.Reset();
    StandIn().reset();
}

GameInfoBase& OskelAppUtil::Info() {
    if (OskelAppUtil* bridge = m_Instance.Get(); bridge != nullptr && bridge->GameInfo) return *bridge->GameInfo;
    auto& standIn = StandIn();
    if (!standIn) standIn = std::make_unique<GameInfoAndroid>();
    return *standIn;
}

void OskelAppUtil::Awake() {
    if (m_Instance.Alive() && m_Instance.Get() != this) {
        engine::Log::Info("跳过二次实例化！OskelAppUtil");
        return;
    }
    engine::Log::Info("实例化 OskelAppUtil");
    m_Instance = this;
    GameInfo = std::make_unique<GameInfoAndroid>();
    GameInfo->LoadCrossPlatformLogic();
    // The key is a build setting; the bridge may start before anything has made the facade.
    core::GameHelper::ApplyBuildSettings();
    InitStatisticalCode(core::GameHelper::StatisticalCode);
    InitGameInfo();
}

void OskelAppUtil::OnDestroy() {
    if (m_Instance.Get() != this) return;
    engine::Log::Info("销毁实例 OskelAppUtil");
    CloudParamUtil::GetInstance().OnCloudPayTypeChanged.Remove(this, &OskelAppUtil::OnCloudPayTypeChanged);
}

void OskelAppUtil::InitStatisticalCode(const std::string& code) { GameInfo->InitAnalytics(code); }

void OskelAppUtil::InitGameInfo() {
    using core::GameHelper;
    GameHelper::VersionCode = GameInfo->GetVersionCode();
    GameHelper::ChannelId = GameInfo->GetChannelId();
    GameHelper::OperatorType = GameInfo->GetOperatorType();
    GameHelper::IsChannelSP = GameInfo->GetIsChannelSP();
    GameHelper::IsPayDataLoading = GameInfo->GetIsSupportAppStorePrice();
    CloudParamUtil::GetInstance().OnCloudPayTypeChanged.Add(this, &OskelAppUtil::OnCloudPayTypeChanged);
    OnCloudPayTypeChanged();
}

void OskelAppUtil::OnCloudPayTypeChanged() {
    const int payType = CloudParamUtil::GetInstance().GetCurTriggerData().PayType;
    GameInfo->SaveSwitchPayType(payType == 0 ? SwitchPayType::Operator : SwitchPayType::Other);
    engine::Log::Info("运营商/第三方计费类型 type=" + std::to_string(payType));
}

int OskelAppUtil::GetVersionCode() { return Info().GetVersionCode(); }
std::string OskelAppUtil::GetVersionName() { return Info().GetVersionName(); }
bool OskelAppUtil::GetSupportAbout() { return Info().GetSupportAbout(); }
std::string OskelAppUtil::GetCountry() { return Info().GetCountry(); }
std::string OskelAppUtil::GetLang() { return Info().GetLanguage(); }
std::string OskelAppUtil::GetSDKID() { return Info().GetSdkId(); }
std::string OskelAppUtil::GetSDKID3rd() { return Info().GetSdkId3rd(); }
std::vector<std::string> OskelAppUtil::GetSDKIDs() { return Info().GetPaySdkIds(); }
bool OskelAppUtil::GetSupport10Penny() { return Info().GetIsSupport10Penny(); }
bool OskelAppUtil::GetSupport3rdPay() { return Info().GetIsSupport3rdPay(); }
bool OskelAppUtil::GetSupportMoreGame() { return Info().GetIsSupportMoreGame(); }
bool OskelAppUtil::GetSupportAppStorePrice() { return Info().GetIsSupportAppStorePrice(); }
std::string OskelAppUtil::GetChannelId() { return Info().GetChannelId(); }
std::string OskelAppUtil::GetOperatorType() { return Info().GetOperatorType(); }
std::string OskelAppUtil::GetIdfa() { return Info().GetIsIDFA(); }
int OskelAppUtil::GetExitType() { return Info().GetExitType(); }
bool OskelAppUtil::IsUnicomChannel() { return GetChannelId() == "SP002"; }
void OskelAppUtil::SaveSwitchPayType(SwitchPayType type) { Info().SaveSwitchPayType(type); }
void OskelAppUtil::MoreGame() { Info().MoreGame(); }
void OskelAppUtil::ShowAd(int place) { Info().ShowAd(place); }
void OskelAppUtil::Exit() { Info().OnGameQuit(); }

void OskelAppUtil::ChangeStateExit(const std::string& reason) {
    engine::Log::Info("ChangeStateExit(" + reason + ")");
    engine::Device::Current().Quit();
}

}  // namespace platform
