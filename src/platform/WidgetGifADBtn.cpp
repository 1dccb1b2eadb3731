/*
 * Keeps a list of adverts in the preferences and shows the one for this button's place as an
 * animation. OnHttpDone only stores the list; showing it is the work of Refresh, which rereads the
 * store on each call. When the image is not there yet, Refresh hides the button and requests it,
 * and the image notification leads back into Refresh, which then finds it and plays it. The change
 * notifications from NetActionUtil and NetImageUtil are held from the first enable until
 * destruction.
 */
#include "src/platform/WidgetGifADBtn.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/GifPlayer.h"
#include "engine/JsonText.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Storage.h"
#include "engine/TypeBuilder.h"
#include "engine/ui/PointerListener.h"
#include "engine/ui/Texture.h"
#include "src/platform/NetActionUtil.h"
#include "src/platform/NetImageUtil.h"

namespace platform {

LS_REGISTER_COMPONENT(WidgetGifADBtn, "platform.WidgetGifADBtn") {
    t.Field("place", &WidgetGifADBtn::place);
    t.Field("goBtn", &WidgetGifADBtn::goBtn);
    t.Field("goADGifBtn", &WidgetGifADBtn::goADGifBtn);
    t.Field("textureADGif", &WidgetGifADBtn::textureADGif);
}

namespace {
engine::Prefs* Store() {
    engine::Engine* eng = engine::Engine::Current();
    return eng != nullptr ? &eng->GetPrefs() : nullptr;
}
}  // namespace

// The whole text has to be a number that fits: "300" gives 300, while "300s", empty text or an
// overflowing value gives 0. Zero therefore also stands for no stored time.
long long WidgetGifADBtn::LastServerAdTime() {
    const engine::Prefs* store = Store();
    const std::string text = store != nullptr ? store->GetString(SERVER_AD_TIME_PREFS_KEY, "") : std::string();
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size() ? value : 0;
}

void WidgetGifADBtn::SetLastServerAdTime(long long value) {
    if (engine::Prefs* store = Store()) {
        store->SetString(SERVER_AD_TIME_PREFS_KEY, std::to_string(value));
        store->Save();
    }
}

// Reuses a GifPlayer already on the object and adds one otherwise. The player is told its target
// by object name, read once here, so renaming that object later is not followed.
void WidgetGifADBtn::Awake() {
    gifPlayer_ = GetComponent<engine::GifPlayer>();
    if (gifPlayer_.Get() == nullptr) gifPlayer_ = GetGameObject()->AddComponent<engine::GifPlayer>();
    if (engine::ui::Texture* texture = textureADGif.Get())
        gifPlayer_.Get()->targetTexture = texture->GetGameObject()->GetName();
}

// Enabling can happen many times, and subscribed_ keeps the handlers from being added twice. They
// are not removed on disable, so a hidden button still reacts to new lists and images.
void WidgetGifADBtn::OnEnable() {
    if (subscribed_) return;
    subscribed_ = true;
    if (NetImageUtil* images = NetImageUtil::Instance()) images->OnImageChanged.Add(this, &WidgetGifADBtn::OnAdImageSaved);
    if (NetActionUtil* net = NetActionUtil::Instance())
        net->OnServerADChanged.Add(this, &WidgetGifADBtn::HandleServerAdChanged);
    engine::Handle<WidgetGifADBtn> self(this);
    if (engine::GameObject* b = goADGifBtn.Get())
        engine::ui::PointerListener::Get(b)->onClick.Add(*this, [self](engine::GameObject* button) {
            if (WidgetGifADBtn* w = self.Get()) w->OnAdGifClick(button);
        });
}

void WidgetGifADBtn::OnDestroy() {
    if (NetImageUtil* images = NetImageUtil::Instance())
        images->OnImageChanged.Remove(this, &WidgetGifADBtn::OnAdImageSaved);
    if (NetActionUtil* net = NetActionUtil::Instance()) {
        net->OnServerADChanged.Remove(this, &WidgetGifADBtn::HandleServerAdChanged);
        net->RemoveAction(this);
    }
}

// The old choice is cleared first, so that a list without a match does not leave a stale advert
// clickable. For place 2 and stored places 1, 2, 2 the second entry is taken.
bool WidgetGifADBtn::FindAdForPlace() {
    hasCurrentAd = false;
    currentAd = HttpServerADData();
    for (const HttpServerADData& ad : ReadServerADs()) {
        if (ad.place != place) continue;
        currentAd = ad;
        hasCurrentAd = true;
        break;
    }
    return hasCurrentAd;
}

void WidgetGifADBtn::Refresh() {
    if (!FindAdForPlace()) return;
    if (NetImageUtil::HasImage(currentAd.imgId)) {
        if (engine::GameObject* b = goADGifBtn.Get()) b->SetActive(true);
        // A goBtn that is not set counts as inactive. The button is then shown but the animation
        // is not loaded, and it takes another Refresh with goBtn active to start it.
        const engine::GameObject* gate = goBtn.Get();
        if (gate != nullptr && gate->ActiveInHierarchy()) {
            engine::Log::Info("激活广告gif!");
            if (engine::GifPlayer* player = gifPlayer_.Get())
                if (player->Load(NetImageUtil::GetIconPath(currentAd.imgId))) player->Play();
        } else {
            engine::Log::Info("广告gif稍后激活!");
        }
        return;
    }
    if (engine::GameObject* b = goADGifBtn.Get()) b->SetActive(false);
    // The image is requested under imgId, the name that OnAdImageSaved later compares.
    if (NetImageUtil* images = NetImageUtil::Instance()) images->GET(currentAd.imgURL, currentAd.imgId);
}

void WidgetGifADBtn::OnHttpDone(const std::vector<HttpServerADData>& ads) { SaveServerAds(ads); }

std::vector<HttpServerADData> WidgetGifADBtn::ReadServerADs() const {
    std::vector<HttpServerADData> ads;
    const engine::Prefs* store = Store();
    const std::string text = store != nullptr ? store->GetString(SERVER_AD_PREFS_KEY, "") : std::string();
    if (!text.empty()) {
        // Parsing runs without exceptions: broken text gives a discarded value, which is no array,
        // and the result is an empty list. Elements that are not objects are skipped.
        const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
        if (list.is_array())
            for (const nlohmann::json& element : list)
                if (element.is_object()) ads.emplace_back().ParseServerAd(element);
    }
    engine::Log::Info("读取gif广告 数量" + std::to_string(ads.size()));
    return ads;
}

// Replaces the stored list as a whole; an empty list is written as "[]" and so removes the earlier
// adverts.
void WidgetGifADBtn::SaveServerAds(const std::vector<HttpServerADData>& ads) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const HttpServerADData& ad : ads) list.push_back(ad.ToJson());
    engine::Log::Info("保存gif广告 数量" + std::to_string(ads.size()));
    if (engine::Prefs* store = Store()) {
        store->SetString(SERVER_AD_PREFS_KEY, list.dump());
        store->Save();
    }
}

void WidgetGifADBtn::HandleServerAdChanged() {
    engine::Log::Info("gif广告得到最新服务器设定，刷新");
    Refresh();
}

void WidgetGifADBtn::OnAdImageSaved(const std::string& name) {
    // The notification is shared by all images, so names other than that of the current advert are
    // ignored.
    if (!hasCurrentAd || currentAd.imgId.empty() || currentAd.imgId != name) return;
    engine::Log::Info("gif广告下载完成，刷新");
    Refresh();
}

void WidgetGifADBtn::OnAdGifClick(engine::GameObject*) {
    if (hasCurrentAd && !currentAd.downloadURL.empty()) engine::Device::Current().OpenUrl(currentAd.downloadURL);
}

}  // namespace platform
