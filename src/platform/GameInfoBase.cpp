/*
 * Gives each host query a working default, so a subclass overrides just the ones it can answer and
 * the rest still land on a usable body. Most bodies return a constant or do nothing;
 * LoadCrossPlatformLogic writes a log line and OnGameQuit hands over to OskelAppUtil. No state is
 * kept, so calls need no order.
 */
#include "src/platform/GameInfoBase.h"

#include "engine/Log.h"
#include "src/platform/OskelAppUtil.h"

namespace platform {

std::string GameInfoBase::GetSdkId3rd() { return "0"; }
bool GameInfoBase::GetIsSupport10Penny() { return true; }
int GameInfoBase::GetExitType() { return 0; }
bool GameInfoBase::GetIsSupportAppStorePrice() { return true; }
void GameInfoBase::Pay(const std::string&, bool) {}
bool GameInfoBase::GetIsChannelSP() { return false; }
bool GameInfoBase::GetIsSupport3rdPay() { return true; }
bool GameInfoBase::GetIsSupportMoreGame() { return false; }
std::string GameInfoBase::GetIsIDFA() { return ""; }
bool GameInfoBase::GetSupportAbout() { return false; }
// One entry rather than an empty list, the same "0" GetSdkId gives, so a caller taking the first
// id finds one.
std::vector<std::string> GameInfoBase::GetPaySdkIds() { return {"0"}; }
void GameInfoBase::InitAnalytics(const std::string&) {}
std::string GameInfoBase::GetSdkId() { return "0"; }
void GameInfoBase::LoadCrossPlatformLogic() { engine::Log::Info("加载跨平台逻辑"); }
std::string GameInfoBase::GetLanguage() { return "zh"; }
// Nothing is sent from here: the text is a constant, and game-service posts go through
// HttpActionItem.
std::string GameInfoBase::SendPostData() { return "发送POST数据"; }
void GameInfoBase::OnGameQuit() { OskelAppUtil::ChangeStateExit("0"); }
std::string GameInfoBase::GetVersionName() { return "1.0.0"; }
int GameInfoBase::GetVersionCode() { return 100; }
bool GameInfoBase::VerifyOrder(const std::string&, const std::string&) { return true; }
std::string GameInfoBase::GetCountry() { return "HK"; }
void GameInfoBase::SaveSwitchPayType(SwitchPayType) {}
std::string GameInfoBase::GetOperatorType() { return "1"; }
void GameInfoBase::ShowAd(int) {}
std::string GameInfoBase::GetChannelId() { return "ALL"; }
void GameInfoBase::MoreGame() {}
void GameInfoBase::SaveGoogleChunk(const std::string&, const std::string&, const std::string&, const std::string&) {}

}  // namespace platform
