/*
 * Sets its object's active state once, in Awake, from the advert component's flag; a missing
 * component counts as switched off.
 */
#include "src/platform/VideoIcon.h"

#include "engine/GameObject.h"
#include "engine/TypeBuilder.h"
#include "src/core/GameEntry.h"
#include "src/platform/AdComponent.h"

namespace platform {

LS_REGISTER_COMPONENT(VideoIcon, "platform.VideoIcon") {}

void VideoIcon::Awake() {
    const AdComponent* ad = core::GameEntry::Ad();
    GetGameObject()->SetActive(ad != nullptr && ad->RewardIconEnable);
}

}  // namespace platform
