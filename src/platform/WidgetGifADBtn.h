#pragma once
// The animated advert button. For now it only keeps the server advert list the network facade
// hands it; showing and downloading the adverts come with the button.

#include <vector>

#include "engine/Component.h"
#include "src/platform/HttpServerADData.h"

namespace platform {

/// The animated advert button.
class WidgetGifADBtn : public engine::Behaviour {
    LS_COMPONENT(WidgetGifADBtn, engine::Behaviour)
public:
    /// The server adverts last received.
    std::vector<HttpServerADData> serverAds;

    /// A server advert reply: the list is stored.
    void OnHttpDone(const std::vector<HttpServerADData>& ads) { serverAds = ads; }
};

}  // namespace platform
