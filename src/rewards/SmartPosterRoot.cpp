#include "src/rewards/SmartPosterRoot.h"

#include "engine/Log.h"
#include "engine/TypeBuilder.h"
#include "src/rewards/GlobalPosterUtils.h"

namespace rewards {

LS_REGISTER_COMPONENT(SmartPosterRoot, "rewards.SmartPosterRoot") {}

void SmartPosterRoot::Start() {
    if (GlobalPosterUtils* utils = GlobalPosterUtils::Instance())
        utils->LoadPosters(GetGameObject());
    else
        engine::Log::Warning("SmartPosterRoot: no poster utility, the scene shows no posters.");
}

}  // namespace rewards
