/*
 * Start looks up the ad component when it runs and skips the call when Ad() gives null.
 */
#include "src/platform/HideBanner.h"

#include "engine/TypeBuilder.h"
#include "src/core/GameEntry.h"
#include "src/platform/AdComponent.h"

namespace platform {

LS_REGISTER_COMPONENT(HideBanner, "platform.HideBanner") {}

void HideBanner::Start() {
    if (AdComponent* ad = core::GameEntry::Ad()) ad->HideBannerAd({});
}

}  // namespace platform
