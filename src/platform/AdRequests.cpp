/*
 * Sends payment, advert and quit requests to the host bridge by method name. The requests share
 * Call, which turns a failed call into a warning and false; IsFreeApp alone reads a value back and
 * so bypasses it. True means the call itself went through, not that an advert was shown or a
 * payment made.
 */
#include "src/platform/AdRequests.h"

#include <string_view>

#include "engine/Log.h"
#include "engine/Text.h"
#include "src/core/GameEntry.h"
#include "src/core/LocalizationComponent.h"

namespace platform {

namespace {

bool Call(std::string_view method, const engine::HostArgs& args) {
    engine::HostBridge& host = engine::HostBridge::Current();
    if (host.CallVoid(method, args)) return true;
    // LastError is read right after the failed call, before another call could replace it.
    engine::Log::Warning(engine::Format("Host call {0} failed: {1}", method, host.LastError()));
    return false;
}

}  // namespace

bool AdRequests::Pay(int price, const engine::HostArgs& args) {
    // The host expects the price first: price 6 with arguments [id, name] is sent as [6, id,
    // name].
    engine::HostArgs all{price};
    all.insert(all.end(), args.begin(), args.end());
    return Call("Pay", all);
}

bool AdRequests::ShowInterstitialAd(const engine::HostArgs& args) { return Call("ShowInterstitialAd", args); }

bool AdRequests::ShowBannerAd(const engine::HostArgs& args) { return Call("ShowBannerAd", args); }

bool AdRequests::ShowFullScreenAd(const engine::HostArgs& args) { return Call("ShowFullScreenAd", args); }

bool AdRequests::ShowRewardedVideoAd(const engine::HostArgs& args) { return Call("ShowRewardedVideoAd", args); }

bool AdRequests::ShowInterstitialVideoAd(const engine::HostArgs& args) {
    return Call("ShowInterstitialVideoAd", args);
}

bool AdRequests::MoreWonderful(const engine::HostArgs& args) { return Call("MoreWonderful", args); }

bool AdRequests::Replenishment() { return Call("Replenishment", {}); }

// Any nonzero number means free; a missing answer counts as 0.
bool AdRequests::IsFreeApp() { return engine::HostBridge::Current().CallInt("IsFreeApp").value_or(0) != 0; }

bool AdRequests::Quit() {
    const core::LocalizationComponent* localization = core::GameEntry::Localization();
    const int language = localization ? static_cast<int>(localization->GetLanguage()) : 0;
    return Call("Quit", {language});
}

}  // namespace platform
