#pragma once
// The host requests of the menu pages in one place: adverts, the host's service pages and the
// channel count. Each goes to the host bridge by its method name (recorded by the desktop host).

#include <string>

namespace engine {
class Component;
}

namespace frontend::menuhost {

/// "HideBannerAd" without arguments.
void HideBannerAd();
/// "ShowBannerAd" without arguments.
void ShowBannerAd();
/// "ShowNativeIconAd" with one flag.
void ShowNativeIconAd(bool show);
/// "ShowRewardedVideoAd" with the caller's tag, given back with the result.
void ShowRewardedVideoAd(const std::string& tag);
/// The host's privacy, more-games and customer-service pages.
void PrivacyPolicy();
void MoreWonderful();
void ContactCustomerService();
/// Counts the install source once, for the page.
void PostChannelCount(engine::Component* page);

}  // namespace frontend::menuhost
