/*
 * Sends sample payment and advert requests to the host through AdRequests. Update maps keys to the
 * public methods, which are also registered as operations under their own names. No result of a
 * payment or advert is handled here.
 */
#include "src/samples/Demo_Ad.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "engine/World.h"
#include "src/platform/AdRequests.h"

namespace samples {

LS_REGISTER_COMPONENT(Demo_Ad, "samples.Demo_Ad") {
    t.Operation("Pay", &Demo_Ad::Pay);
    t.Operation("ShowInterstitial", &Demo_Ad::ShowInterstitial);
    t.Operation("ShowBanner", &Demo_Ad::ShowBanner);
    t.Operation("ShowFreeOrFullScreen", &Demo_Ad::ShowFreeOrFullScreen);
    t.Operation("ShowRewardedVideo", &Demo_Ad::ShowRewardedVideo);
    t.Operation("ShowInterstitialVideo", &Demo_Ad::ShowInterstitialVideo);
}

using platform::AdRequests;

// Keeps the whole object, so other components on it survive scene loads too.
void Demo_Ad::Awake() { GetGameObject()->GetWorld()->KeepAcrossScenes(GetGameObject()); }

void Demo_Ad::Update() {
    using engine::Input;
    using engine::KeyCode;
    // The tests are independent, so several keys pressed in one frame send their requests in this
    // order.
    if (Input::GetKeyDown(KeyCode::P)) Pay();
    if (Input::GetKeyDown(KeyCode::I)) ShowInterstitial();
    if (Input::GetKeyDown(KeyCode::B)) ShowBanner();
    if (Input::GetKeyDown(KeyCode::O)) ShowFreeOrFullScreen();
    if (Input::GetKeyDown(KeyCode::R)) ShowRewardedVideo();
    if (Input::GetKeyDown(KeyCode::G)) ShowInterstitialVideo();
    // These three go straight to AdRequests; they have no method here and so no registered
    // operation.
    if (Input::GetKeyDown(KeyCode::U)) AdRequests::Replenishment();
    if (Input::GetKeyDown(KeyCode::M)) AdRequests::MoreWonderful();
    if (Input::GetKeyDown(KeyCode::Q)) AdRequests::Quit();
}

void Demo_Ad::Pay() {
    engine::Log::Info("支付");
    AdRequests::Pay(10, {6001});
}

void Demo_Ad::ShowInterstitial() {
    AdRequests::ShowInterstitialAd();
    AdRequests::ShowInterstitialAd({6002});
}

void Demo_Ad::ShowBanner() {
    AdRequests::ShowBannerAd();
    AdRequests::ShowBannerAd({6003});
}

void Demo_Ad::ShowFreeOrFullScreen() {
    // The free branch sends four requests, both interstitials before both banners; the other
    // branch sends two.
    if (AdRequests::IsFreeApp()) {
        AdRequests::ShowInterstitialAd();
        AdRequests::ShowInterstitialAd({6004});
        AdRequests::ShowBannerAd();
        AdRequests::ShowBannerAd({6004});
    } else {
        AdRequests::ShowFullScreenAd();
        AdRequests::ShowFullScreenAd({6004});
    }
}

void Demo_Ad::ShowRewardedVideo() {
    engine::Log::Info("播放解锁第20关视频");
    AdRequests::ShowRewardedVideoAd();
    // The argument 20 matches the level number in the logged text; keep the two together.
    AdRequests::ShowRewardedVideoAd({20});
}

void Demo_Ad::ShowInterstitialVideo() {
    engine::Log::Info("插屏视频广告");
    // Sent once, with no second request carrying an argument.
    AdRequests::ShowInterstitialVideoAd();
}

}  // namespace samples
