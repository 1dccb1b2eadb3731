#pragma once
// The animated advert button: it keeps the service's advert list in the stored "ServerAD",
// picks the advert of its own screen place, fetches its image once and plays it.
//
// Rules:
// - The first advert of the stored list with the widget's place wins; none leaves the
//   button as it is.
// - The animation starts only while goBtn is active in the hierarchy.

#include <string>
#include <vector>

#include "engine/GifPlayer.h"
#include "engine/Handle.h"
#include "src/frontend/WidgetBase.h"
#include "src/platform/HttpServerADData.h"

namespace engine {
class GameObject;
namespace ui {
class Texture;
}
}  // namespace engine

namespace platform {

/// The animated advert button.
class WidgetGifADBtn : public frontend::WidgetBase {
    LS_COMPONENT(WidgetGifADBtn, frontend::WidgetBase)
public:
    static constexpr const char* SERVER_AD_PREFS_KEY = "ServerAD";
    static constexpr const char* SERVER_AD_TIME_PREFS_KEY = "ServerADTime";
    static constexpr int DEFAULT_UPDATE_INTERVAL = 300;

    /// The screen place this button serves.
    int place = 0;
    engine::Handle<engine::GameObject> goBtn;
    engine::Handle<engine::GameObject> goADGifBtn;
    engine::Handle<engine::ui::Texture> textureADGif;
    int updateInterval = DEFAULT_UPDATE_INTERVAL;
    /// The advert chosen by the last refresh.
    bool hasCurrentAd = false;
    HttpServerADData currentAd;

    /// The stored integer under "ServerADTime" (0 when absent or no number).
    static long long LastServerAdTime();
    static void SetLastServerAdTime(long long value);

    /// Chooses the advert and shows, plays or fetches it.
    void Refresh();
    /// A server advert reply: the list is stored.
    void OnHttpDone(const std::vector<HttpServerADData>& ads);
    /// The stored advert list.
    std::vector<HttpServerADData> ReadServerADs() const;
    void SaveServerAds(const std::vector<HttpServerADData>& ads) const;
    bool FindAdForPlace();
    void HandleServerAdChanged();
    void OnAdImageSaved(const std::string& name);
    void OnAdGifClick(engine::GameObject* button);
    engine::GifPlayer* Player() const { return gifPlayer_.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::GifPlayer> gifPlayer_;
    bool subscribed_ = false;
};

}  // namespace platform
