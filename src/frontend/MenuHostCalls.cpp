/*
 * Passes the menu pages' host requests on by one of two routes: some go straight to the host
 * bridge through a local helper, the others through the platform layer's advert and channel-count
 * classes. No result comes back to the page from these functions.
 */
#include "src/frontend/MenuHostCalls.h"

#include <string_view>

#include "engine/HostBridge.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "src/platform/AdRequests.h"
#include "src/platform/NetActionUtil.h"

namespace frontend::menuhost {

namespace {

// A failed call is only logged, so the page carries on as if it had been made.
void Call(std::string_view method, const engine::HostArgs& args = {}) {
    engine::HostBridge& host = engine::HostBridge::Current();
    if (!host.CallVoid(method, args))
        engine::Log::Warning(engine::Format("Host call {0} failed: {1}", method, host.LastError()));
}

}  // namespace

void HideBannerAd() { Call("HideBannerAd"); }
void ShowBannerAd() { platform::AdRequests::ShowBannerAd(); }
void ShowNativeIconAd(bool show) { Call("ShowNativeIconAd", {show}); }
void ShowRewardedVideoAd(const std::string& tag) { platform::AdRequests::ShowRewardedVideoAd({tag}); }
void PrivacyPolicy() { Call("PrivacyPolicy"); }
void MoreWonderful() { platform::AdRequests::MoreWonderful(); }
void ContactCustomerService() { Call("ContactCustomerService"); }
void PostChannelCount(engine::Component* page) {
    engine::Log::Debug("PostChannelCount");
    if (platform::NetActionUtil* net = platform::NetActionUtil::Instance()) net->PostChannelCount(page);
}

}  // namespace frontend::menuhost
