#pragma once
// The advert sample: keys send payment and advert requests to the host.
//   P pay 10 (6001)   I interstitial (6002)   B banner (6003)
//   O interstitial and banner on a free app, else full screen (6004)
//   R rewarded video (20)   G interstitial video   U replenishment   M more games   Q quit
// Each advert goes out first without and then with its argument.

#include "engine/Component.h"

namespace samples {

/// Keyboard-driven advert sample; survives scene loads.
class Demo_Ad : public engine::Behaviour {
    LS_COMPONENT(Demo_Ad, engine::Behaviour)
public:
    /// Logs "支付" and pays 10 with the argument 6001.
    void Pay();
    /// Interstitial advert, then with 6002.
    void ShowInterstitial();
    /// Banner, then with 6003.
    void ShowBanner();
    /// On a free app an interstitial and a banner, else a full-screen advert; each then with 6004.
    void ShowFreeOrFullScreen();
    /// Logs "播放解锁第20关视频"; rewarded video, then with 20.
    void ShowRewardedVideo();
    /// Logs "插屏视频广告"; interstitial video.
    void ShowInterstitialVideo();

protected:
    /// Keeps the object across scene loads.
    void Awake() override;
    /// Runs the request of the key pressed this frame.
    void Update() override;
};

}  // namespace samples
